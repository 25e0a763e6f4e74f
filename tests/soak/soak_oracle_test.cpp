// SPDX-License-Identifier: GPL-3.0-or-later
// The random run's own oracle against the worked values that the calendar and the year box are
// known by, so that a fault of the oracle is not taken for a fault of the program.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "soak_oracle.h"

namespace dayvane::soak {
namespace {

// Checks the oracle against tables of literal inputs and expected results, one table each for the
// calendar, the year conversion and the keypad. Each loop names its row with SCOPED_TRACE and uses
// EXPECT checks, so a failing row is identified and the later rows still run.
struct MonthCase {
  int month;
  std::int64_t year;
  int weekday;
  std::int64_t dayCount;
  bool works;
};

TEST(SoakOracle, FirstWeekdayDayCountAndLimits) {
  const MonthCase cases[] = {
      {1, 2004, 4, 0, true},
      {2, 2004, 7, -31, true},
      {3, 2004, 1, -60, true},
      {12, 2003, 1, 31, true},
      {1, 2003, 3, 365, true},
      {1, 2000, 6, 1461, true},
      {2, 1900, 4, 37954, true},
      {10, 1582, 5, 153859, true},
      {1, 1, 1, 731580, true},
      {1, 0, 6, 731946, true},
      {1, -1, 5, 732311, true},
      {7, -5877607, 4, 2147483639, true},
      {12, -5877607, 3, 2147483486, true},
      {1, 5879202, 2, -2146602491, true},
  };
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
    EXPECT_EQ(FirstWeekday(c.month, c.year), c.weekday);
    EXPECT_EQ(DayCount(c.month, c.year), c.dayCount);
    EXPECT_EQ(PageWorks(c.month, c.year), c.works);
    // Compares with chrono only for years it can hold; for the rows in the millions this is true
    // without a comparison.
    EXPECT_TRUE(ChronoAgrees(c.month, c.year));
  }
  // June starts 30 days before the July row above, so its count is 2147483669, past 2147483647.
  EXPECT_FALSE(PageWorks(6, -5877607));
  EXPECT_FALSE(PageWorks(12, -5877608));
  // Fails by the year limit alone, since counts after 2004 are negative.
  EXPECT_FALSE(PageWorks(1, 5879203));
  EXPECT_FALSE(PageWorks(12, 5879203));
  EXPECT_FALSE(PageWorks(1, -2147483648LL));
  EXPECT_EQ(PageCell(1, 2004, 1, 3), "1");
  EXPECT_EQ(PageCell(1, 2004, 5, 5), "31");
  EXPECT_EQ(PageCell(1, 2004, 6, 0), "");
  // 1 August 2010 is a Sunday, so the 31st needs the sixth column: 35 + 1 - 7 + 2 = 31.
  EXPECT_EQ(PageCell(8, 2010, 6, 1), "31");
}

struct TextCase {
  const char* text;
  char separator;
  YearOutcome::Kind kind;
  // Compared only when kind is Year; the other rows hold 0 as a filler.
  std::int32_t year;
};

TEST(SoakOracle, YearConversion) {
  using K = YearOutcome::Kind;
  // The halves at the 32-bit edge depend on rounding to even: 2147483646.5 goes down and fits,
  // while 2147483647.5 goes up to 2147483648 and fails. The long row of zeros passes because
  // leading zeros are not significant.
  const TextCase cases[] = {
      {"2004", '.', K::Year, 2004},
      {"2004.5", '.', K::Year, 2004},
      {"2005.5", '.', K::Year, 2006},
      {"2005,5", ',', K::Year, 2006},
      {"2005,5", '.', K::NotValid, 0},
      {"-0.4", '.', K::Year, 0},
      {".5", '.', K::Year, 0},
      {"", '.', K::NotValid, 0},
      {"   ", '.', K::NotValid, 0},
      {" +12 ", '.', K::Year, 12},
      {"2.004E3", '.', K::Year, 2004},
      {"20040e-1", '.', K::Year, 2004},
      {"1e", '.', K::NotValid, 0},
      {"2147483647.5", '.', K::RangeCheck, 0},
      {"2147483646.5", '.', K::Year, 2147483646},
      {"-2147483648.5", '.', K::Year, -2147483648},
      {"2147483648", '.', K::RangeCheck, 0},
      {"9223372036854775807", '.', K::RangeCheck, 0},
      {"9223372036854775808", '.', K::InvalidOperation, 0},
      {"-9223372036854775808", '.', K::RangeCheck, 0},
      {"-9223372036854775809", '.', K::InvalidOperation, 0},
      {"1e19", '.', K::InvalidOperation, 0},
      {"1e18", '.', K::RangeCheck, 0},
      {"00000000000000000000000000000002004", '.', K::Year, 2004},
      {"<b>2004</b>", '.', K::NotValid, 0},
      {"２００４", '.', K::NotValid, 0},
      {"\t1", '.', K::Unknown, 0},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    const YearOutcome outcome = ConvertYearText(c.text, c.separator);
    EXPECT_EQ(outcome.kind, c.kind);
    if (c.kind == K::Year) {
      EXPECT_EQ(outcome.year, c.year);
    }
  }
  EXPECT_EQ(FailureMessage(K::NotValid, "abc"), "'abc' is not a valid floating point value");
}

struct KeyCase {
  const char* text;
  char key;
  // std::nullopt expects the oracle to leave the text undecided, unlike an empty string.
  std::optional<std::string> after;
  // Compared in every row, so "" also asserts that no message appears.
  const char* failure;
};

TEST(SoakOracle, KeypadRule) {
  // The 18-digit row is undecided because the sign key formats at most 15 significant digits. The
  // failing rows expect the text back unchanged along with the message.
  const KeyCase cases[] = {
      {"12", '+', "-12", ""},
      {"-12", '+', "12", ""},
      {"007", '+', "-7", ""},
      {"0", '+', "0", ""},
      {"", '+', "", ""},
      {"1.5", '+', "-1.5", ""},
      {"abc", '+', "abc", "'abc' is not a valid floating point value"},
      {"-", '+', "-", "'-' is not a valid floating point value"},
      {"123456789012345678", '+', std::nullopt, ""},
      {"-1", '<', "", ""},
      {"-12", '<', "-1", ""},
      {"2é", '<', "2", ""},
      {"", '<', "", ""},
      {"19", '5', "195", ""},
      {"abc", 'c', "", ""},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "' " + c.key);
    std::string failure;
    EXPECT_EQ(KeypadAfter(c.text, c.key, '.', failure), c.after);
    EXPECT_EQ(failure, c.failure);
  }
}

}  // namespace
}  // namespace dayvane::soak
