// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cal/deferred.h"
#include "cal/environment.h"
#include "engine/texts.h"

namespace dayvane {

// The text table, filled when it is first asked for: the modes of date arithmetic never read it.
const Texts& LoadedTexts();

// What every mode reads besides its operands: the text table in the chosen language, the user's
// decimal separator, today's date and whether the output is a terminal. The table, the separator
// and today are read when a mode first asks for them.
struct CalContext {
  Lang lang;
  Deferred<char> decimalSeparator;
  Deferred<CivilDate> today;
  bool terminal;

  const Texts& Table() const { return LoadedTexts(); }
  const std::string& Text(int entry) const { return LoadedTexts().At(lang, entry); }
  char DecimalSeparator() const { return decimalSeparator.Get(); }
  const CivilDate& Today() const { return today.Get(); }
};

}  // namespace dayvane
