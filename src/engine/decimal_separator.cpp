// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/decimal_separator.h"

#include <locale.h>

namespace dayvane {

char DecimalSeparatorFromLocale() {
  // The numeric category alone: taking every category from the environment reads a file for
  // each, and neither front-end needs the others for the separator.
  setlocale(LC_NUMERIC, "");
  const lconv* conventions = localeconv();
  return DecimalSeparatorOf(conventions != nullptr ? conventions->decimal_point : nullptr);
}

char DecimalSeparatorOf(const char* localePoint) {
  if (localePoint == nullptr) return '.';
  const char separator = localePoint[0];
  const bool oneAsciiCharacter = separator != '\0' && localePoint[1] == '\0' &&
                                 (static_cast<unsigned char>(separator) & 0x80u) == 0;
  return oneAsciiCharacter ? separator : '.';
}

}  // namespace dayvane
