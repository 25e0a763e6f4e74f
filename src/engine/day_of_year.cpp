// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/day_of_year.h"

#include "engine/calendar.h"

namespace dayvane {

std::int32_t DayOfYear(Day day, Month month, Year year) {
  // Only 32-bit years that a page reaches come here, all far inside the range of IsLeapYear.
  std::int32_t days = day;
  for (std::int32_t earlier = 1; earlier < month; ++earlier) days += DaysInMonth(earlier, year);
  return days;  // [1, 366]
}

std::int32_t DaysInYear(Year year) {
  return IsLeapYear(year) ? 366 : 365;
}

}  // namespace dayvane
