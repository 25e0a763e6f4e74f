// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/civil_date.h"

namespace dayvane {

// A date as the days from 1 January 2004 (day 0, a Thursday) to it: negative before, positive
// after, the opposite sign of a page's day count. O(1) in 64 bits for any 32-bit year; the range
// of pages runs from day -2147483639 to day 2146602855.
std::int64_t DayIndexOf(const CivilDate& date);

// The date of a day index, the inverse of DayIndexOf for every index of a 32-bit year.
CivilDate DateOfDayIndex(std::int64_t index);

// 1 = Monday .. 7 = Sunday.
std::int32_t WeekdayOfDayIndex(std::int64_t index);

// The Monday-to-Friday days among the days before `index`, counted from a Monday: the difference
// of two of them is the number of working days between two days, in O(1).
std::int64_t WorkdaysBeforeDayIndex(std::int64_t index);

}  // namespace dayvane
