// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/texts.h"

namespace dayvane {

// A text of the command-line program's own in both languages, chosen like the text table's
// entries: Russian for kRussian, English otherwise.
struct Message {
  std::string english;
  std::string russian;

  const std::string& In(Lang lang) const { return lang == kRussian ? russian : english; }
};

}  // namespace dayvane
