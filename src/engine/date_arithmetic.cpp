// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/date_arithmetic.h"

#include <algorithm>
#include <tuple>

#include "engine/calendar.h"
#include "engine/day_index.h"
#include "engine/floor_division.h"

namespace dayvane {

namespace {

constexpr std::int64_t kDaysPerWeek = 7;

// Months counted from January of year 0, so that a month step is one addition.
constexpr std::int64_t MonthIndex(std::int64_t year, std::int64_t month) {
  return year * kMonthsPerYear + (month - 1);
}

// The range is whole months, from the 1st of its first to the end of its last, so a month or year
// step stays within it exactly when the month it lands in does.
constexpr std::int64_t kFirstMonth = MonthIndex(kFirstDate.year, kFirstDate.month);
constexpr std::int64_t kLastMonth = MonthIndex(kLastDate.year, kLastDate.month);
static_assert(kFirstDate.day == 1 && kLastDate.day == 31);

// The day `day` of the month `monthIndex`, or that month's last day when it has fewer days. The
// month lies within the range, so its year fits 32 bits with room to spare.
CivilDate DayOfMonthAt(std::int64_t monthIndex, std::int32_t day) {
  const auto year = static_cast<std::int32_t>(FloorDiv(monthIndex, kMonthsPerYear));
  const auto month = static_cast<std::int32_t>(FloorMod(monthIndex, kMonthsPerYear) + 1);
  return {year, month, std::min(day, DaysInMonth(month, year))};
}

bool Before(const CivilDate& a, const CivilDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

}  // namespace

bool InDateRange(const CivilDate& date) {
  return !Before(date, kFirstDate) && !Before(kLastDate, date);
}

std::optional<CivilDate> AddStep(const CivilDate& from, const DateStep& step) {
  // |count| <= 10^15, so neither 7 * count nor 12 * count comes near 64 bits.
  if (step.unit == StepUnit::kDays || step.unit == StepUnit::kWeeks) {
    const std::int64_t days =
        step.unit == StepUnit::kWeeks ? step.count * kDaysPerWeek : step.count;
    const std::int64_t index = DayIndexOf(from) + days;
    if (index < DayIndexOf(kFirstDate) || index > DayIndexOf(kLastDate)) return std::nullopt;
    return DateOfDayIndex(index);
  }
  const std::int64_t months =
      step.unit == StepUnit::kYears ? step.count * kMonthsPerYear : step.count;
  const std::int64_t monthIndex = MonthIndex(from.year, from.month) + months;
  if (monthIndex < kFirstMonth || monthIndex > kLastMonth) return std::nullopt;
  return DayOfMonthAt(monthIndex, from.day);
}

DateSpan SpanBetween(const CivilDate& from, const CivilDate& to, bool inclusive) {
  const std::int64_t fromIndex = DayIndexOf(from);
  const std::int64_t toIndex = DayIndexOf(to);
  const bool forward = toIndex >= fromIndex;
  // The months between the two months, less one when they overshoot `to`: the month they land
  // in is `to`'s own, so a month less (more, going back) is a month before it and never
  // overshoots.
  std::int64_t months = MonthIndex(to.year, to.month) - MonthIndex(from.year, from.month);
  const std::int64_t fromMonth = MonthIndex(from.year, from.month);
  std::int64_t landed = DayIndexOf(DayOfMonthAt(fromMonth + months, from.day));
  if (forward ? landed > toIndex : landed < toIndex) {
    months += forward ? -1 : 1;
    landed = DayIndexOf(DayOfMonthAt(fromMonth + months, from.day));
  }
  const std::int64_t totalDays = toIndex - fromIndex;
  // Whole years and the months left keep the sign of `months`, as '/' and '%' round to zero.
  return {months / kMonthsPerYear, months % kMonthsPerYear, toIndex - landed,
          totalDays + (inclusive ? (forward ? 1 : -1) : 0)};
}

std::int64_t WorkdaysBetween(const CivilDate& from, const CivilDate& to, bool inclusive) {
  const std::int64_t fromIndex = DayIndexOf(from);
  const std::int64_t toIndex = DayIndexOf(to);
  const std::int64_t earlier = std::min(fromIndex, toIndex);
  const std::int64_t later = std::max(fromIndex, toIndex) + (inclusive ? 1 : 0);
  const std::int64_t count = WorkdaysBeforeDayIndex(later) - WorkdaysBeforeDayIndex(earlier);
  return toIndex < fromIndex ? -count : count;
}

}  // namespace dayvane
