// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/same_calendar.h"

#include "engine/calendar.h"
#include "engine/failure.h"

namespace dayvane {

namespace {

struct YearShape {
  std::int32_t firstWeekday;
  bool leap;

  bool operator==(const YearShape&) const = default;
};

YearShape ShapeOf(std::int32_t year) {
  return {FirstWeekdayOfMonth(1, year).weekday, IsLeapYear(year)};
}

// Walks from `year` by `step` (+1 or -1) up to `last`, collecting up to `count` years of `shape`.
// The calendar repeats every 400 years (146097 days are 20871 weeks), so each side holds one
// within 400 years unless the range ends first.
std::vector<std::int32_t> Collect(std::int32_t year, std::int32_t step, std::int32_t last,
                                  const YearShape& shape, int count) {
  std::vector<std::int32_t> found;
  for (std::int32_t candidate = year;
       candidate != last && static_cast<int>(found.size()) < count;) {
    candidate += step;
    if (ShapeOf(candidate) == shape) found.push_back(candidate);
  }
  return found;
}

}  // namespace

SameCalendar FindSameCalendar(std::int32_t year, int count) {
  if (year < kFirstWholeYear || year > kLastWholeYear) ThrowIntegerOverflow();
  const YearShape shape = ShapeOf(year);
  return {year, shape.leap, shape.firstWeekday, Collect(year, -1, kFirstWholeYear, shape, count),
          Collect(year, +1, kLastWholeYear, shape, count)};
}

}  // namespace dayvane
