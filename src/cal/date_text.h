// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/civil_date.h"

namespace dayvane {

// "2004-02-29", "-1-02-28", "-5877607-07-01": the year as a plain whole number, the month and the
// day in two digits; the program reads it back as the same date.
std::string DateText(const CivilDate& date);

// {"year":2004,"month":2,"day":29}
std::string DateJson(const CivilDate& date);

}  // namespace dayvane
