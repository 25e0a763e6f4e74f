// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calendar.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "calendar_outcome.h"
#include "engine/failure.h"

namespace dayvane {
namespace {

// Pins the leap rule, the month lengths and the first-weekday arithmetic to fixed answers, and
// checks where each ends in a Failure at the edge of the 32-bit range. The weekday tables go
// through FastOutcome, so values and failures compare as text. The closing sweep ties the parts
// together: it steps from month to month by DaysInMonth and checks that FirstWeekdayOfMonth moves
// along with it.
struct LeapRow {
  const char* what;
  std::int32_t year;
  bool leap;
};

TEST(CalendarLeapYear, FollowsTheGregorianRuleForEveryYearSign) {
  // Year 0 exists and is a leap year, and negative years divide like positive ones: -400 is leap,
  // -100 is not.
  const LeapRow rows[] = {
      {"divisible by 400", 2000, true},
      {"divisible by 4 only", 2004, true},
      {"divisible by 100 only", 1900, false},
      {"next century year", 2100, false},
      {"not divisible by 4", 2003, false},
      {"year 0", 0, true},
      {"year -4", -4, true},
      {"year -1", -1, false},
      {"year -100", -100, false},
      {"year -200", -200, false},
      {"year -300", -300, false},
      {"year -400", -400, true},
      {"year -500", -500, false},
      {"year -800", -800, true},
      {"lowest 32-bit year, divisible by 4 only", -2147483647 - 1, true},
      {"last year answered", 2147483247, false},
      {"last leap year answered", 2147483244, true},
  };
  for (const LeapRow& row : rows) {
    EXPECT_EQ(IsLeapYear(row.year), row.leap) << row.what << ": " << row.year;
  }
}

TEST(CalendarLeapYear, RefusesTheTop400YearsOfThe32BitRange) {
  // The first and the last refused year with a leap year between them: 2147483600 is 400 *
  // 5368709, so the refusal goes by the range and not by the rule's answer.
  for (const std::int32_t year : {2147483248, 2147483600, 2147483647}) {
    try {
      IsLeapYear(year);
      ADD_FAILURE() << "no failure for " << year;
    } catch (const Failure& failure) {
      EXPECT_STREQ(failure.what(), "Integer overflow") << year;
    }
  }
}

struct MonthLengthRow {
  const char* what;
  std::int32_t month;
  std::int32_t year;
  std::int32_t days;
};

TEST(CalendarDaysInMonth, GivesEachMonthItsLength) {
  // Numbers outside 1 to 12 give 30 days instead of a failure, the same length the day count uses
  // for months at 0 and below.
  const MonthLengthRow rows[] = {
      {"January", 1, 2003, 31},
      {"February of a leap year", 2, 2004, 29},
      {"February of a century year", 2, 1900, 28},
      {"February of year 0", 2, 0, 29},
      {"February of year -100", 2, -100, 28},
      {"February of a common year", 2, 2003, 28},
      {"March", 3, 2004, 31},
      {"April", 4, 2004, 30},
      {"April of another year", 4, -7, 30},
      {"May", 5, 1, 31},
      {"June", 6, 1, 30},
      {"July", 7, 1, 31},
      {"August", 8, 1, 31},
      {"September", 9, 1, 30},
      {"October", 10, 1, 31},
      {"November", 11, 1, 30},
      {"December", 12, 1, 31},
      {"month 0", 0, 2004, 30},
      {"month 13", 13, 2004, 30},
      {"negative month", -5, 2004, 30},
      {"largest month number", 2147483647, 2004, 30},
      {"lowest month number", -2147483647 - 1, 2004, 30},
  };
  for (const MonthLengthRow& row : rows) {
    EXPECT_EQ(DaysInMonth(row.month, row.year), row.days) << row.what;
  }
}

TEST(CalendarDaysInMonth, ConsultsTheLeapTestOnlyForFebruary) {
  // Any leap test of this year throws, so a plain answer for the other months shows that none was
  // made.
  const std::int32_t refusedYear = 2147483647;
  const MonthLengthRow rows[] = {
      {"month -1", -1, refusedYear, 30}, {"month 0", 0, refusedYear, 30},
      {"January", 1, refusedYear, 31},   {"March", 3, refusedYear, 31},
      {"April", 4, refusedYear, 30},     {"December", 12, refusedYear, 31},
      {"month 13", 13, refusedYear, 30},
  };
  for (const MonthLengthRow& row : rows) {
    EXPECT_EQ(DaysInMonth(row.month, row.year), row.days) << row.what;
  }
  try {
    DaysInMonth(2, refusedYear);
    ADD_FAILURE() << "no failure for February " << refusedYear;
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "Integer overflow");
  }
}

struct FirstWeekdayRow {
  const char* what;
  std::int32_t month;
  std::int32_t year;
  std::string outcome;
};

TEST(CalendarFirstWeekday, GivesTheWeekdayAndDayCountOfKnownMonths) {
  // The day count runs from the month's 1st to 1 January 2004, a Thursday, so it is positive
  // before that day and negative after it. 1 March 2004 lies 31 + 29 days later: the count is -60,
  // and 60 % 7 = 4 weekdays on from 4 gives 1. The calendar is Gregorian throughout, with no days
  // dropped in October 1582.
  const FirstWeekdayRow rows[] = {
      {"reference month", 1, 2004, "weekday 4, day count 0"},
      {"month after the reference", 2, 2004, "weekday 7, day count -31"},
      {"after the leap day", 3, 2004, "weekday 1, day count -60"},
      {"month before the reference", 12, 2003, "weekday 1, day count 31"},
      {"year before the reference", 1, 2003, "weekday 3, day count 365"},
      {"leap century year", 1, 2000, "weekday 6, day count 1461"},
      {"common century year", 2, 1900, "weekday 4, day count 37954"},
      {"October 1582", 10, 1582, "weekday 5, day count 153859"},
      {"year 1", 1, 1, "weekday 1, day count 731580"},
      {"year 0", 1, 0, "weekday 6, day count 731946"},
      {"year -1", 1, -1, "weekday 5, day count 732311"},
      {"last year that works", 1, 5879202, "weekday 2, day count -2146602491"},
      {"first month that works in the past", 7, -5877607, "weekday 4, day count 2147483639"},
      {"December of the earliest year", 12, -5877607, "weekday 3, day count 2147483486"},
  };
  for (const FirstWeekdayRow& row : rows) {
    EXPECT_EQ(FastOutcome(row.month, row.year), row.outcome) << row.what;
  }
}

TEST(CalendarFirstWeekday, FailsWhereTheDayCountLeaves32Bits) {
  // June of -5877607 would need 2147483639 + 30 = 2147483669 days, past 2147483647. January
  // 5879203 is only 2146602856 days after the reference and would fit; it fails because the
  // year-by-year count passes the limit on the way, and the fast form keeps that.
  const FirstWeekdayRow rows[] = {
      {"January after the last year", 1, 5879203, "Integer overflow"},
      {"December after the last year", 12, 5879203, "Integer overflow"},
      {"largest year", 1, 2147483647, "Integer overflow"},
      {"June of the earliest year", 6, -5877607, "Integer overflow"},
      {"January of the earliest year", 1, -5877607, "Integer overflow"},
      {"December before the earliest year", 12, -5877608, "Integer overflow"},
      {"last year the cycle step can take back", 1, -2147480848, "Integer overflow"},
      {"first year the cycle step cannot take back", 1, -2147480849, "Integer overflow"},
      {"lowest year", 1, -2147483647 - 1, "Integer overflow"},
  };
  for (const FirstWeekdayRow& row : rows) {
    EXPECT_EQ(FastOutcome(row.month, row.year), row.outcome) << row.what;
  }
}

// Every month from the earliest to the last that works: each 1st lies a month's length after
// the previous one, a weekday further on by that length.
TEST(CalendarFirstWeekday, AdvancesByTheMonthLengthAcrossTheWholeRange) {
  std::int32_t year = -5877607;
  std::int32_t month = 7;
  FirstWeekday previous = FirstWeekdayOfMonth(month, year);
  std::int64_t monthsWalked = 1;
  while (!(year == 5879202 && month == 12)) {
    // Taken before the month moves on, since the step between two 1sts is the length of the month
    // being left.
    const std::int32_t length = DaysInMonth(month, year);
    if (++month > 12) {
      month = 1;
      ++year;
    }
    const FirstWeekday current = FirstWeekdayOfMonth(month, year);
    // The count falls by the length, while the weekday shifts to 0..6, advances and shifts back:
    // from January 2004, 0 - 31 = -31 and (4 - 1 + 31) % 7 + 1 = 7.
    if (current.dayCount != previous.dayCount - length ||
        current.weekday != (previous.weekday - 1 + length) % 7 + 1) {
      FAIL() << "month " << month << " of " << year << ": weekday " << current.weekday
             << ", day count " << current.dayCount << " after weekday " << previous.weekday
             << ", day count " << previous.dayCount << " and " << length << " days";
    }
    previous = current;
    ++monthsWalked;
  }
  // Six months of the first year plus twelve for each of the 11756809 years after it, 141081714 in
  // all, which guards the loop's own bookkeeping.
  EXPECT_EQ(monthsWalked, (5879202LL - -5877607LL) * 12 + 6);
  EXPECT_EQ(FastOutcome(6, -5877607), "Integer overflow");
  EXPECT_EQ(FastOutcome(1, 5879203), "Integer overflow");
}

}  // namespace
}  // namespace dayvane
