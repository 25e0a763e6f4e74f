// SPDX-License-Identifier: GPL-3.0-or-later
// The day of the year against the standard library's proleptic Gregorian calendar, and at the
// ends of the range of pages, where that calendar does not reach, day by day.
#include "engine/day_of_year.h"

#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/calendar.h"

namespace dayvane {
namespace {

namespace chrono = std::chrono;

TEST(DayOfYear, EveryDayOfSixGregorianCyclesFromYear1) {
  for (int year = 1; year <= 2400; ++year) {
    const chrono::sys_days newYear = chrono::year{year} / chrono::January / 1;
    const chrono::sys_days nextNewYear = chrono::year{year + 1} / chrono::January / 1;
    ASSERT_EQ(DaysInYear(year), (nextNewYear - newYear).count()) << year;
    for (unsigned month = 1; month <= 12; ++month) {
      const auto monthNumber = static_cast<std::int32_t>(month);
      for (std::int32_t day = 1; day <= DaysInMonth(monthNumber, year); ++day) {
        const chrono::sys_days date =
            chrono::year{year} / chrono::month{month} / chrono::day{static_cast<unsigned>(day)};
        const std::int32_t expected = static_cast<std::int32_t>((date - newYear).count()) + 1;
        if (DayOfYear(day, monthNumber, year) != expected) {
          FAIL() << day << "." << month << "." << year << ": " << DayOfYear(day, monthNumber, year)
                 << " instead of " << expected;
        }
      }
    }
  }
}

// The first and last years with a page, and the years around 0: each day one more than the day
// before, from 1 on 1 January to the year's length on 31 December.
TEST(DayOfYear, CountsEveryDayOfTheRangesEndsAndAroundYear0) {
  for (const std::int32_t year : {-5877607, -5877606, -1, 0, 1, 5879201, 5879202}) {
    std::int32_t expected = 0;
    for (std::int32_t month = 1; month <= 12; ++month)
      for (std::int32_t day = 1; day <= DaysInMonth(month, year); ++day)
        ASSERT_EQ(DayOfYear(day, month, year), ++expected) << day << "." << month << "." << year;
    EXPECT_EQ(expected, DaysInYear(year)) << year;
  }
  EXPECT_EQ(DaysInYear(0), 366);
  EXPECT_EQ(DaysInYear(-5877607), 365);
  EXPECT_EQ(DaysInYear(5879200), 366);
}

}  // namespace
}  // namespace dayvane
