// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar arithmetic against the standard library's proleptic Gregorian calendar, which
// covers the years -32767 to 32767.
#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/calendar.h"

namespace dayvane {
namespace {

namespace chrono = std::chrono;

// Compares the engine's weekdays, day counts, leap years and month lengths with those of
// std::chrono, month by month over all 65535 years. The two tests are independent and share no
// state. Both stop at the first mismatch, since one error in the arithmetic could otherwise be
// reported for hundreds of thousands of months.
TEST(CalendarAgainstChrono, FirstWeekdayAndDayCountOfEveryMonth) {
  // Day counts run backwards from this day: December 2003 gives 31, January 2004 gives 0 and
  // February 2004 gives -31.
  const chrono::sys_days referenceDay = chrono::year{2004} / chrono::January / 1;
  for (int year = -32767; year <= 32767; ++year) {
    for (unsigned month = 1; month <= 12; ++month) {
      const chrono::sys_days first = chrono::year{year} / chrono::month{month} / 1;
      const FirstWeekday result =
          FirstWeekdayOfMonth(static_cast<std::int32_t>(month), static_cast<std::int32_t>(year));
      // The ISO encoding is 1 for Monday to 7 for Sunday, the numbering expected of the engine.
      const auto expectedWeekday = chrono::weekday{first}.iso_encoding();
      const auto expectedDayCount = (referenceDay - first).count();
      if (result.weekday != static_cast<std::int32_t>(expectedWeekday) ||
          result.dayCount != expectedDayCount) {
        FAIL() << "month " << month << " of " << year << ": weekday " << result.weekday
               << ", day count " << result.dayCount << " instead of weekday " << expectedWeekday
               << ", day count " << expectedDayCount;
      }
    }
  }
}

TEST(CalendarAgainstChrono, LeapYearsAndMonthLengths) {
  for (int year = -32767; year <= 32767; ++year) {
    const chrono::year chronoYear{year};
    ASSERT_EQ(IsLeapYear(year), chronoYear.is_leap()) << year;
    for (unsigned month = 1; month <= 12; ++month) {
      // The library works out the last day itself, 29 for February 2004.
      const chrono::year_month_day_last last = chronoYear / chrono::month{month} / chrono::last;
      ASSERT_EQ(DaysInMonth(static_cast<std::int32_t>(month), year),
                static_cast<std::int32_t>(static_cast<unsigned>(last.day())))
          << month << " of " << year;
    }
  }
}

}  // namespace
}  // namespace dayvane
