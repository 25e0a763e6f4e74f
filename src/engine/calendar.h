// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/civil_date.h"

namespace dayvane {

// Gregorian rules for every 32-bit astronomical year (year 0 and negative years included),
// anchored at 1 January 2004, a Thursday. Weekdays: 1 = Monday .. 7 = Sunday.

// Leap when divisible by 4 and not by 100, or by 400, in the mathematical sense.
// Years above 2147483247 throw "Integer overflow".
bool IsLeapYear(Year year);

// 31, 30, or 28/29 for February; any month number outside 1..12 has 30 days.
std::int32_t DaysInMonth(Month month, Year year);

struct FirstWeekday {
  std::int32_t weekday;   // of the 1st of the month, 1..7
  std::int32_t dayCount;  // days from the 1st of the month to 1 January 2004
};

// O(1). Throws "Integer overflow" for exactly the months whose day count cannot be carried in
// 32 bits by the year-by-year count: every year from 5879203 on, January to June of -5877607 and
// everything earlier, and any year below -2147480848.
FirstWeekday FirstWeekdayOfMonth(Month month, Year year);

}  // namespace dayvane
