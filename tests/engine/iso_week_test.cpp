// SPDX-License-Identifier: GPL-3.0-or-later
// ISO week numbers of the page's columns against a count made with the standard library's
// proleptic Gregorian calendar.
#include "engine/iso_week.h"

#include <chrono>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/failure.h"
#include "engine/month_page.h"

namespace dayvane {
namespace {

namespace chrono = std::chrono;

// The ISO week of a date: the week of its Thursday, counted from the first Thursday of the
// Thursday's year.
int ChronoIsoWeek(chrono::sys_days date) {
  // iso_encoding runs from 1 for Monday to 7 for Sunday, so this is 0 to 6 days since Monday.
  const int fromMonday = static_cast<int>(chrono::weekday{date}.iso_encoding()) - 1;
  const chrono::sys_days thursday = date - chrono::days{fromMonday} + chrono::days{3};
  // The Thursday's year can differ from the date's: 1 January 2005 is a Saturday whose Thursday is
  // 30 December 2004.
  const chrono::year thursdayYear = chrono::year_month_day{thursday}.year();
  const chrono::sys_days newYear = thursdayYear / chrono::January / 1;
  // Each full seven days since 1 January put one more Thursday before this one. 30 December 2004
  // is 364 days on, so 364 / 7 + 1 gives week 53.
  return static_cast<int>((thursday - newYear).count()) / 7 + 1;
}

TEST(IsoWeek, EveryColumnOfEveryPageFromYear1To9999) {
  for (int year = 1; year <= 9999; ++year) {
    for (unsigned month = 1; month <= 12; ++month) {
      const chrono::sys_days first = chrono::year{year} / chrono::month{month} / 1;
      const std::int32_t weekday =
          FirstWeekdayOfMonth(static_cast<std::int32_t>(month), year).weekday;
      // The column of the month's last day is the number of columns in use, since columns count
      // from 1.
      const int columns =
          DayPlace(DaysInMonth(static_cast<std::int32_t>(month), year), weekday).column;
      for (int column = 1; column <= columns; ++column) {
        // In the first column this Monday may lie in the month before: January 2005 starts on
        // weekday 6, so it is 27 December 2004. That does no harm, as the seven days of a column
        // share one ISO week.
        const chrono::sys_days monday =
            first - chrono::days{weekday - 1} + chrono::days{7 * (column - 1)};
        const int expected = ChronoIsoWeek(monday);
        const std::int32_t got =
            IsoWeekOfPageColumn(static_cast<std::int32_t>(month), year, weekday, column);
        if (got != expected) {
          FAIL() << "month " << month << " of " << year << ", column " << column << ": " << got
                 << " instead of " << expected;
        }
      }
    }
  }
}

// Six cycles of 400 years. DaysInMonth bounds the day, so each year, month and day put together is
// a real date before it becomes a sys_days.
TEST(IsoWeek, EveryDayOfSixGregorianCyclesFromYear1) {
  for (int year = 1; year <= 2400; ++year) {
    for (unsigned month = 1; month <= 12; ++month) {
      const auto monthNumber = static_cast<std::int32_t>(month);
      for (std::int32_t day = 1; day <= DaysInMonth(monthNumber, year); ++day) {
        const int expected = ChronoIsoWeek(chrono::year{year} / chrono::month{month} /
                                           chrono::day{static_cast<unsigned>(day)});
        if (IsoWeekOfDate(day, monthNumber, year) != expected) {
          FAIL() << day << "." << month << "." << year << ": "
                 << IsoWeekOfDate(day, monthNumber, year) << " instead of " << expected;
        }
      }
    }
  }
}

// The first and last dates still have a week, and one day beyond either end throws. 31 December
// 5879202 is a Tuesday, so its week is week 1 of 5879203: the answer is given although that year
// has no page.
TEST(IsoWeek, ADateOfAMonthWithoutAPageFailsAsThePageDoes) {
  EXPECT_EQ(IsoWeekOfDate(1, 7, -5877607), 26);
  EXPECT_EQ(IsoWeekOfDate(31, 12, 5879202), 1);
  EXPECT_THROW(IsoWeekOfDate(30, 6, -5877607), Failure);
  EXPECT_THROW(IsoWeekOfDate(1, 1, 5879203), Failure);
}

struct WeekCase {
  // Becomes part of the test's name, where gtest takes letters, digits and underscores; a minus
  // sign is therefore written as "_", as in "OfYear_1" for year -1.
  const char* name;
  std::int32_t month;
  std::int32_t year;
  int column;
  std::int32_t week;
};

class IsoWeekCases : public testing::TestWithParam<WeekCase> {};

TEST_P(IsoWeekCases, ColumnWeek) {
  const WeekCase& c = GetParam();
  // Computed from the month and not listed in the case, so a row cannot pair a month with a wrong
  // first weekday.
  const std::int32_t weekday = FirstWeekdayOfMonth(c.month, c.year).weekday;
  EXPECT_EQ(IsoWeekOfPageColumn(c.month, c.year, weekday, c.column), c.week);
}

// Weeks that cross the turn of a year, and the two ends of the range of pages.
INSTANTIATE_TEST_SUITE_P(
    Weeks, IsoWeekCases,
    testing::Values(WeekCase{"January2004StartsInWeek1", 1, 2004, 1, 1},
                    WeekCase{"January2005StartsInWeek53Of2004", 1, 2005, 1, 53},
                    WeekCase{"December2008EndsInWeek1Of2009", 12, 2008, 5, 1},
                    WeekCase{"January0StartsInWeek52OfYear_1", 1, 0, 1, 52},
                    WeekCase{"March2004", 3, 2004, 1, 10},
                    WeekCase{"July_5877607", 7, -5877607, 1, 26}),
    [](const testing::TestParamInfo<WeekCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dayvane
