// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/day_index.h"

#include <algorithm>

#include "engine/day_count.h"
#include "engine/floor_division.h"

namespace dayvane {

namespace {

// Converts dates to day numbers and back through a count from 1 March of year 0, which
// kReferenceDay shifts so that 1 January 2004 is 0. Weekdays and workdays need no date: they
// divide the distance from a Monday, rounding down so that days before it work alike.
constexpr std::int64_t kDaysPerWeek = 7;
constexpr std::int64_t kWorkdaysPerWeek = 5;
// 29 December 2003, the Monday before the reference Thursday.
constexpr std::int64_t kMondayBeforeReference = -3;

}  // namespace

std::int64_t DayIndexOf(const CivilDate& date) {
  return DaysSinceMarchOfYearZero(date.year, date.month) + (date.day - 1) - kReferenceDay;
}

// Undoes the count by era, year, month and day. Index 0 has dayOfEra 1401, so yearOfEra 3,
// dayOfYear 306, monthFromMarch 10 and day 1: January, and 2000 + 3 + 1 = 2004.
CivilDate DateOfDayIndex(std::int64_t index) {
  const std::int64_t days = index + kReferenceDay;  // since 1 March of year 0
  const std::int64_t era = FloorDiv(days, kDaysPerEra);
  const std::int64_t dayOfEra = days - era * kDaysPerEra;  // [0, 146096]
  // 1460 = 4*365, 36524 = 100*365 + 24, 146096 = kDaysPerEra - 1: the leap days before the day
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
  const std::int64_t dayOfYear =
      dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);       // [0, 365]
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;            // [0, 11]
  const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;  // [1, 31]
  const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  // January and February close the year that began the March before, so they take one more.
  const std::int64_t year = era * 400 + yearOfEra + (month <= 2 ? 1 : 0);
  return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
          static_cast<std::int32_t>(day)};
}

std::int32_t WeekdayOfDayIndex(std::int64_t index) {
  return static_cast<std::int32_t>(FloorMod(index - kMondayBeforeReference, kDaysPerWeek) + 1);
}

// Full weeks give five each, and the min keeps a weekend from adding more: index 0, a Thursday,
// gives 3, and Sunday, index 3, gives 5.
std::int64_t WorkdaysBeforeDayIndex(std::int64_t index) {
  const std::int64_t fromMonday = index - kMondayBeforeReference;
  return kWorkdaysPerWeek * FloorDiv(fromMonday, kDaysPerWeek) +
         std::min(FloorMod(fromMonday, kDaysPerWeek), kWorkdaysPerWeek);
}

}  // namespace dayvane
