// SPDX-License-Identifier: GPL-3.0-or-later
// The fast first-weekday arithmetic against the year-by-year count it replaces: the same weekday,
// the same day count, and "Integer overflow" for exactly the same months.
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "calendar_outcome.h"
#include "support/calendar_reference.h"

namespace dayvane {
namespace {

// Holds the fast first-weekday arithmetic to the slower count over known months, dense sweeps,
// seeded random draws, the limits of the range and numbers that are no month. Tables and sweeps
// feed ExpectAgreement, which compares two outcome texts, so a differing weekday, day count or
// failure shows up the same way. Agreement is worth only as much as the count itself, so the last
// test pins how many steps the reference takes.
struct MonthRow {
  const char* what;
  std::int32_t month;
  std::int32_t year;
};

// EXPECT rather than ASSERT lets the other months run on after a mismatch. The message prints
// month and year because the sweeps pass no label.
void ExpectAgreement(std::int32_t month, std::int32_t year, const char* what = "") {
  EXPECT_EQ(FastOutcome(month, year), LoopOutcome(month, year))
      << what << " (month " << month << ", year " << year << ")";
}

TEST(CalendarLoopAgreement, KnownMonths) {
  const MonthRow rows[] = {
      {"reference month", 1, 2004},
      {"month after the reference", 2, 2004},
      {"after the leap day", 3, 2004},
      {"month before the reference", 12, 2003},
      {"year before the reference", 1, 2003},
      {"leap century year", 1, 2000},
      {"common century year", 2, 1900},
      {"October 1582", 10, 1582},
      {"year 1", 1, 1},
      {"year 0", 1, 0},
      {"year -1", 1, -1},
  };
  for (const MonthRow& row : rows) ExpectAgreement(row.month, row.year, row.what);
}

TEST(CalendarLoopAgreement, EveryMonthOfTheYearsMinus3000To3000) {
  for (std::int32_t year = -3000; year <= 3000; ++year) {
    for (std::int32_t month = 1; month <= 12; ++month) ExpectAgreement(month, year);
  }
}

TEST(CalendarLoopAgreement, JanuaryAndDecemberOfTheYearsMinus15000To15000) {
  for (std::int32_t year = -15000; year <= 15000; ++year) {
    ExpectAgreement(1, year);
    ExpectAgreement(12, year);
  }
}

// Only about one 32-bit year in 365 has a day count that fits, so nearly all of these draws
// compare failures; the next test draws from the countable years.
TEST(CalendarLoopAgreement, RandomYearsOverThe32BitRange) {
  std::mt19937 generator(20040101);
  std::uniform_int_distribution<std::int32_t> anyYear(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<std::int32_t> anyMonth(1, 12);
  for (int draw = 0; draw < 300; ++draw) {
    ExpectAgreement(anyMonth(generator), anyYear(generator), "random year");
  }
}

TEST(CalendarLoopAgreement, RandomYearsOfTheCountableRangeWithAllTheirMonths) {
  std::mt19937 generator(5879202);
  // The lower end still fails from January to June, and the upper end is one year past the last
  // that works, so a draw can meet either limit.
  std::uniform_int_distribution<std::int32_t> countableYear(-5877607, 5879203);
  for (int draw = 0; draw < 20; ++draw) {
    const std::int32_t year = countableYear(generator);
    for (std::int32_t month = 1; month <= 12; ++month) ExpectAgreement(month, year, "random year");
  }
}

TEST(CalendarLoopAgreement, FailureLimitsAndTheirNeighbours) {
  // The forward limit comes from whole cycles of 2800 years, 1022679 days each. Year 5879202 takes
  // 2099 of them; 5879203 needs 2100, which is 2147625900 days and past 32 bits. In the far past
  // the year itself runs out: -2147480848 - 2800 is exactly INT32_MIN, and one year lower does not
  // fit.
  const MonthRow rows[] = {
      {"January of the last year", 1, 5879202},
      {"December of the last year", 12, 5879202},
      {"January after the last year", 1, 5879203},
      {"December after the last year", 12, 5879203},
      {"June of the earliest year", 6, -5877607},
      {"July of the earliest year", 7, -5877607},
      {"December of the earliest year", 12, -5877607},
      {"December before the earliest year", 12, -5877608},
      {"last year the cycle step can take back", 1, -2147480848},
      {"first year the cycle step cannot take back", 1, -2147480849},
      {"lowest year", 1, INT32_MIN},
      {"largest year", 12, INT32_MAX},
      {"February of the first year the leap test refuses", 2, 2147483248},
  };
  for (const MonthRow& row : rows) ExpectAgreement(row.month, row.year, row.what);
}

// The count also defines a result for numbers that are no month: beyond 12 it counts no month
// of the year, at 0 and below it counts 30 days for each number up to 0, then the whole year.
TEST(CalendarLoopAgreement, NumbersThatAreNoMonth) {
  // Worked limits, at 30 days a number: -71582422 in 1974 gives 71582423 * 30, plus 365 for that
  // year and 10592 for 1975 to 2003, exactly 2147483647. In 5879203, -4728 sets 142235 days
  // against the 2100 cycles and leaves -2147483665, too low; -4729 adds 30 more and leaves
  // -2147483635, which fits.
  const MonthRow rows[] = {
      {"month 13", 13, 2004},
      {"month 13 of the last year", 13, 5879202},
      {"month 13 before the earliest year", 13, -5877608},
      {"month 13 of the earliest year", 13, -5877607},
      {"largest month number", INT32_MAX, 2003},
      {"month 0", 0, 2004},
      {"month 0 after the last year", 0, 5879203},
      {"month -1 of a deep past year", -1, -5000000},
      {"month 0 just inside the past limit", 0, -5877606},
      {"long rest of the year fails the cycle step", -4728, 5879203},
      {"longer rest of the year passes the cycle step", -4729, 5879203},
      {"rest of the year just fitting 32 bits", -71582775, 2004},
      {"rest of the year just beyond 32 bits", -71582776, 2003},
      {"day count of exactly the 32-bit maximum", -71582422, 1974},
      {"day count one month beyond the 32-bit maximum", -71582423, 1974},
      {"rest of the year beyond 32 bits, whole count within", -71582776, 10000},
      {"rest of the year within 32 bits, whole count too", -71582775, 10000},
      {"leap test refused below January", -10, 2147483647},
  };
  for (const MonthRow& row : rows) ExpectAgreement(row.month, row.year, row.what);
}

TEST(CalendarLoopAgreement, RandomNumbersThatAreNoMonth) {
  std::mt19937 generator(417);
  std::uniform_int_distribution<std::int32_t> anyYear(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<std::int32_t> nearMonth(-100000, 100000);
  for (int draw = 0; draw < 60; ++draw) {
    const std::int32_t month = nearMonth(generator);
    if (month >= 1 && month <= 12) continue;
    ExpectAgreement(month, anyYear(generator), "random number that is no month");
  }
}

struct TallyRow {
  const char* what;
  std::int32_t month;
  std::int32_t year;
  std::int64_t cycleSteps;
  std::int64_t walkUpSteps;
};

// The reference itself: how often it steps, as the year-by-year count is known to.
TEST(CalendarLoopReference, StepsAsTheYearByYearCount) {
  // The rows fit a count that goes back 2800 years at least once, until the year is below 2003,
  // then walks up to 2003. Year 4803 goes to 2003 and on to -797, two steps, then walks up 2800
  // years; year 4802 stops at 2002 and walks one.
  const TallyRow rows[] = {
      {"one cycle back, the whole cycle up", 1, 2003, 1, 2800},
      {"one cycle back, one year up", 1, 4802, 1, 1},
      {"two cycles back", 1, 4803, 2, 2800},
      {"year 1", 1, 1, 1, 4802},
      {"last year", 1, 5879202, 2099, 1},
  };
  for (const TallyRow& row : rows) {
    reference::LoopTally tally;
    reference::FirstWeekdayOfMonthByLoop(row.month, row.year, tally);
    EXPECT_EQ(tally.cycleSteps, row.cycleSteps) << row.what;
    EXPECT_EQ(tally.walkUpSteps, row.walkUpSteps) << row.what;
    // Two leap tests for each year walked, and two more for January or February: 2 * 2800 + 2 =
    // 5602 in the first row.
    EXPECT_EQ(tally.leapTests, 2 * row.walkUpSteps + (row.month <= 2 ? 2 : 0)) << row.what;
  }
}

}  // namespace
}  // namespace dayvane
