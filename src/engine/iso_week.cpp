// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/iso_week.h"

#include "engine/calendar.h"
#include "engine/day_of_year.h"
#include "engine/month_page.h"

namespace dayvane {

namespace {

// Numbers a week by its Thursday: finds that day from the page column, moves it into the
// neighbouring month or year if needed, and counts the Thursdays of its year up to it.
constexpr std::int32_t kThursdayRow = 3;

}  // namespace

// For January 2005, whose 1st is a Saturday (6), column 1 gives day -1, which becomes 30 December
// 2004, day 365 of its year: week 53.
std::int32_t IsoWeekOfPageColumn(Month month, Year year, std::int32_t firstWeekday, int column) {
  // The Thursday's day of the month; outside 1..length it lies in a neighbouring month.
  std::int32_t day = 7 * (column - 1) + kThursdayRow - firstWeekday + 2;  // [-3, 41]
  std::int32_t thursdayMonth = month;
  std::int32_t thursdayYear = year;
  if (day < 1) {
    thursdayMonth = month == 1 ? kMonthsPerYear : month - 1;
    if (month == 1) --thursdayYear;
    day += DaysInMonth(thursdayMonth, thursdayYear);
  } else if (const std::int32_t length = DaysInMonth(month, year); day > length) {
    day -= length;
    thursdayMonth = month == kMonthsPerYear ? 1 : month + 1;
    if (month == kMonthsPerYear) ++thursdayYear;
  }
  // A year's first Thursday is one of days 1 to 7, which all give week 1.
  return (DayOfYear(day, thursdayMonth, thursdayYear) - 1) / 7 + 1;
}

std::int32_t IsoWeekOfDate(Day day, Month month, Year year) {
  const std::int32_t firstWeekday = FirstWeekdayOfMonth(month, year).weekday;
  return IsoWeekOfPageColumn(month, year, firstWeekday, DayPlace(day, firstWeekday).column);
}

}  // namespace dayvane
