// SPDX-License-Identifier: GPL-3.0-or-later
// Day indices, steps, spans and working days. The walks check the day index against the page
// arithmetic and against itself day by day; numpy, python-dateutil and the 400-year repetition
// check the same functions through dayvane-cal (tests/cal/arithmetic_oracle.py).
#include "engine/date_arithmetic.h"

#include <cstdint>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/day_index.h"

namespace dayvane {

// Stands outside the unnamed namespace because gtest finds it by argument-dependent lookup in the
// namespace of CivilDate; inside, it would not be found and failures would print raw bytes.
std::ostream& operator<<(std::ostream& out, const CivilDate& date) {
  return out << date.year << "-" << date.month << "-" << date.day;
}

namespace {

// Days in 400 Gregorian years: 400 * 365 + 97 leap days. It is also exactly 20871 weeks, so
// weekdays repeat with the same period.
constexpr std::int64_t kEraDays = 146097;

// Walks `days` days from `start`: each index is the one before plus one, its date the next day
// of the calendar, its weekday the next weekday, and the 1st of every month has the index that
// the page's day count gives.
void WalkFrom(const CivilDate& start, std::int64_t days) {
  // The functions under test give the starting index and weekday; from there on all three values
  // are advanced here by plain counting. An ASSERT that fails leaves this function but not the
  // calling test, so the other walks still run.
  std::int64_t index = DayIndexOf(start);
  CivilDate date = start;
  std::int32_t weekday = WeekdayOfDayIndex(index);
  for (std::int64_t step = 0; step < days; ++step, ++index) {
    ASSERT_EQ(DateOfDayIndex(index), date) << index;
    ASSERT_EQ(DayIndexOf(date), index) << date;
    ASSERT_EQ(WeekdayOfDayIndex(index), weekday) << date;
    if (date.day == 1) {
      // The page's day count is the index of the 1st with its sign turned: 1 March 2004 has index
      // 60, so its count is -60.
      ASSERT_EQ(-FirstWeekdayOfMonth(date.month, date.year).dayCount, index);
    }
    // Weekdays run from 1 to 7, Monday first: 7 % 7 + 1 gives 1 again after Sunday.
    weekday = weekday % 7 + 1;
    if (date.day < DaysInMonth(date.month, date.year)) {
      ++date.day;
    } else if (date.month < 12) {
      date = {date.year, date.month + 1, 1};
    } else {
      date = {date.year + 1, 1, 1};
    }
  }
}

TEST(DayIndex, WalksDayByDayAtBothEndsAndAroundYearZero) {
  // A little over one 400-year cycle, so each kind of year occurs next to the first date.
  WalkFrom(kFirstDate, kEraDays + 400);
  // Ends exactly on the last date: 400 years lead to 1 December 5879202, and the 31 further days
  // cover that month. The final step moves `date` to 5879203, but the loop ends before using it.
  WalkFrom({5878802, 12, 1}, kEraDays + 31);
  // Two cycles and 800 days, from year -401 into year 401, pass through year 0 with room on both
  // sides.
  WalkFrom({-401, 1, 1}, 2 * kEraDays + 800);
}

// Fixed values anchor what the walks take from the functions themselves. Index 0 is Thursday, 1
// January 2004; 1 March is 31 + 29 = 60. Negative indices matter because % keeps the sign in C++:
// -731947 must still give weekday 5.
TEST(DayIndex, KnownDays) {
  const struct {
    CivilDate date;
    std::int64_t index;
    std::int32_t weekday;
  } cases[] = {
      {{2004, 1, 1}, 0, 4},         {{2003, 12, 31}, -1, 3},    {{2004, 3, 1}, 60, 1},
      {{1970, 1, 1}, -12418, 4},    {{0, 1, 1}, -731946, 6},    {{-1, 12, 31}, -731947, 5},
      {kFirstDate, -2147483639, 4}, {kLastDate, 2146602855, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayIndexOf(c.date), c.index) << c.date;
    EXPECT_EQ(DateOfDayIndex(c.index), c.date) << c.index;
    EXPECT_EQ(WeekdayOfDayIndex(c.index), c.weekday) << c.date;
  }
}

// The range starts in the middle of a year, so the year alone does not decide: 30 June -5877607 is
// outside and 1 July inside. 31 December -5877608 has a later month and day than the first date,
// yet is outside by its year.
TEST(DateRange, HoldsItsEndsAndNothingBeyond) {
  EXPECT_TRUE(InDateRange(kFirstDate));
  EXPECT_TRUE(InDateRange(kLastDate));
  EXPECT_TRUE(InDateRange({0, 2, 29}));
  EXPECT_FALSE(InDateRange({-5877607, 6, 30}));
  EXPECT_FALSE(InDateRange({-5877608, 12, 31}));
  EXPECT_FALSE(InDateRange({5879203, 1, 1}));
}

struct StepCase {
  const char* name;
  CivilDate from;
  DateStep step;
  // Empty where the step leaves the range of dates; AddStep reports that by an empty result.
  std::optional<CivilDate> to;
};

// Months and years keep the day if the target month has it and otherwise take that month's last
// day: 31 January 2004 and a month give 29 February. The result decides about the range, so a step
// may land exactly on either end. The whole range is 4294086494 days, more than a signed 32-bit
// count holds.
TEST(AddStep, TheMonthEndRuleAndTheRangesEnds) {
  const StepCase cases[] = {
      {"month_end_to_a_leap_february", {2004, 1, 31}, {1, StepUnit::kMonths}, {{2004, 2, 29}}},
      {"leap_day_a_year_on", {2004, 2, 29}, {1, StepUnit::kYears}, {{2005, 2, 28}}},
      {"leap_day_four_years_on", {2004, 2, 29}, {4, StepUnit::kYears}, {{2008, 2, 29}}},
      {"month_end_back_into_a_short_month",
       {2004, 3, 31},
       {-1, StepUnit::kMonths},
       {{2004, 2, 29}}},
      {"thirty_first_to_a_thirty_day_month",
       {2004, 5, 31},
       {1, StepUnit::kMonths},
       {{2004, 6, 30}}},
      {"across_year_zero_by_months", {1, 1, 31}, {-11, StepUnit::kMonths}, {{0, 2, 29}}},
      {"year_zero_leap_day_a_year_back", {0, 2, 29}, {-1, StepUnit::kYears}, {{-1, 2, 28}}},
      {"months_across_years", {2004, 11, 30}, {3, StepUnit::kMonths}, {{2005, 2, 28}}},
      {"weeks", {2004, 1, 1}, {-3, StepUnit::kWeeks}, {{2003, 12, 11}}},
      {"days_across_a_leap_day", {2004, 2, 28}, {2, StepUnit::kDays}, {{2004, 3, 1}}},
      {"zero", kLastDate, {0, StepUnit::kYears}, {kLastDate}},
      {"to_the_last_day", {5879202, 12, 30}, {1, StepUnit::kDays}, {kLastDate}},
      {"past_the_last_day", kLastDate, {1, StepUnit::kDays}, std::nullopt},
      {"to_the_first_day", {-5877607, 7, 8}, {-1, StepUnit::kWeeks}, {kFirstDate}},
      {"before_the_first_day", kFirstDate, {-1, StepUnit::kDays}, std::nullopt},
      {"into_the_first_month", {-5877606, 7, 31}, {-1, StepUnit::kYears}, {{-5877607, 7, 31}}},
      {"into_the_month_before_the_range", {-5877607, 7, 31}, {-1, StepUnit::kMonths}, std::nullopt},
      {"into_the_last_month", {5879201, 12, 31}, {12, StepUnit::kMonths}, {kLastDate}},
      {"past_the_last_month", {5879202, 12, 1}, {1, StepUnit::kMonths}, std::nullopt},
      {"the_whole_range_in_days", kFirstDate, {4294086494, StepUnit::kDays}, {kLastDate}},
      {"the_whole_range_and_a_day", kFirstDate, {4294086495, StepUnit::kDays}, std::nullopt},
      {"the_largest_count_of_years",
       {2004, 1, 1},
       {kLargestStepCount, StepUnit::kYears},
       std::nullopt},
      {"the_largest_count_of_weeks_back",
       {2004, 1, 1},
       {-kLargestStepCount, StepUnit::kWeeks},
       std::nullopt},
  };
  for (const StepCase& c : cases) {
    const std::optional<CivilDate> to = AddStep(c.from, c.step);
    EXPECT_EQ(to.has_value(), c.to.has_value()) << c.name;
    // Both must hold a date before either is read; a mismatch in presence has been reported just
    // above.
    if (to && c.to) {
      EXPECT_EQ(*to, *c.to) << c.name;
    }
  }
}

// Whole years are taken first, then whole months, then days, none passing the target. From 31
// January to 1 March 2004 a month reaches 29 February and one day is left. From 28 February 2005
// back to 29 February 2004 a full year would overshoot, so 11 months lead to 28 March and 28 days
// remain.
TEST(SpanBetween, YearsMonthsAndDaysOfOneSign) {
  const struct {
    const char* name;
    CivilDate from;
    CivilDate to;
    DateSpan span;
  } cases[] = {
      {"month_end_then_days", {2004, 1, 31}, {2004, 3, 1}, {0, 1, 1, 30}},
      {"back_from_a_month_end", {2004, 3, 1}, {2004, 1, 31}, {0, -1, -1, -30}},
      {"a_leap_day_to_the_next_year", {2004, 2, 29}, {2005, 2, 28}, {1, 0, 0, 365}},
      {"back_to_a_leap_day", {2005, 2, 28}, {2004, 2, 29}, {0, -11, -28, -365}},
      {"the_same_day", {0, 2, 29}, {0, 2, 29}, {0, 0, 0, 0}},
      {"a_day_before_a_whole_month", {2004, 1, 31}, {2004, 2, 28}, {0, 0, 28, 28}},
      {"across_year_zero", {-1, 12, 31}, {1, 1, 1}, {1, 0, 1, 367}},
      {"the_whole_range", kFirstDate, kLastDate, {11756809, 5, 30, 4294086494}},
      {"the_whole_range_back", kLastDate, kFirstDate, {-11756809, -5, -30, -4294086494}},
  };
  for (const auto& c : cases) {
    const DateSpan span = SpanBetween(c.from, c.to, false);
    EXPECT_EQ(span.years, c.span.years) << c.name;
    EXPECT_EQ(span.months, c.span.months) << c.name;
    EXPECT_EQ(span.days, c.span.days) << c.name;
    EXPECT_EQ(span.totalDays, c.span.totalDays) << c.name;
    // Counting the later date changes the total alone, by one day in its direction.
    const DateSpan inclusive = SpanBetween(c.from, c.to, true);
    // Equal dates have a total of 0 and fall on the +1 side, so a single day counted inclusively
    // is 1.
    EXPECT_EQ(inclusive.totalDays, c.span.totalDays + (c.span.totalDays < 0 ? -1 : 1)) << c.name;
    EXPECT_EQ(inclusive.days, c.span.days) << c.name;
  }
}

// The later date is left out unless asked for, and the sign follows the direction: Monday back to
// Friday counts the Friday, -1, or both days, -2. Weekends alone are skipped; 1 January counts.
// The 60 days from Thursday, 1 January 2004 are eight weeks, 40 workdays, and Thursday to Sunday,
// 2 more: 42. A 400-year stretch gives 20871 * 5 = 104355.
TEST(WorkdaysBetween, CountsFromTheEarlierDateUpToTheLater) {
  const struct {
    const char* name;
    CivilDate from;
    CivilDate to;
    std::int64_t workdays;
    std::int64_t inclusive;
  } cases[] = {
      {"january_and_february_2004", {2004, 1, 1}, {2004, 3, 1}, 42, 43},
      {"friday_to_monday", {2004, 1, 2}, {2004, 1, 5}, 1, 2},
      {"monday_back_to_friday", {2004, 1, 5}, {2004, 1, 2}, -1, -2},
      {"saturday_to_sunday", {2004, 1, 3}, {2004, 1, 4}, 0, 0},
      {"a_friday_alone", {2004, 1, 2}, {2004, 1, 2}, 0, 1},
      {"a_sunday_alone", {2004, 1, 4}, {2004, 1, 4}, 0, 0},
      {"the_first_400_years", kFirstDate, {-5877207, 7, 1}, 104355, 104356},
      {"the_last_400_years", {5878802, 12, 31}, kLastDate, 104355, 104356},
      {"the_whole_range", kFirstDate, kLastDate, 3067204638, 3067204639},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WorkdaysBetween(c.from, c.to, false), c.workdays) << c.name;
    EXPECT_EQ(WorkdaysBetween(c.from, c.to, true), c.inclusive) << c.name;
  }
}

}  // namespace
}  // namespace dayvane
