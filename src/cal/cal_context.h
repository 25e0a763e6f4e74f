// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cal/deferred.h"
#include "cal/environment.h"
#include "engine/texts.h"

namespace dayvane {

// What every mode reads besides its operands: the text table in the chosen language, the user's
// decimal separator, today's date and whether the output is a terminal. The separator and today
// are read from the surroundings when a mode first asks for them.
struct CalContext {
  const Texts& texts;
  Lang lang;
  Deferred<char> decimalSeparator;
  Deferred<CivilDate> today;
  bool terminal;

  const std::string& Text(int entry) const { return texts.At(lang, entry); }
  char DecimalSeparator() const { return decimalSeparator.Get(); }
  const CivilDate& Today() const { return today.Get(); }
};

}  // namespace dayvane
