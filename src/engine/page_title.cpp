// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page_title.h"

#include "engine/number_text.h"

namespace dayvane {

// Builds page headings from the text table's month names; a number outside 1..12 gives an empty
// name, so PageTitle then starts with the space.
std::string PageTitle(const Texts& texts, Lang lang, Month month, Year year) {
  return MonthTitle(texts, lang, month) + " " + FormatGeneral(year);
}

std::string MonthTitle(const Texts& texts, Lang lang, Month month) {
  std::string name;
  MonthName(texts, lang, month, name);
  return name;
}

}  // namespace dayvane
