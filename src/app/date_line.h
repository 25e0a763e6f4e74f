// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "toolkit/label.h"

namespace dayvane {

// A date panel on one line: the day, the month name, a comma and the year line.
inline std::string DateLine(const Label& day, const Label& month, const Label& year) {
  return day.Caption() + ' ' + month.Caption() + ", " + year.Caption();
}

}  // namespace dayvane
