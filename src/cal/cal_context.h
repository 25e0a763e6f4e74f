// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cal/environment.h"
#include "engine/texts.h"

namespace dayvane {

// What every mode reads besides its operands: the text table in the chosen language, the user's
// decimal separator, today's date and whether the output is a terminal.
struct CalContext {
  const Texts& texts;
  Lang lang;
  char decimalSeparator;
  CivilDate today;
  bool terminal;

  const std::string& Text(int entry) const { return texts.At(lang, entry); }
};

}  // namespace dayvane
