// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/operands.h"

#include <string>

#include <gtest/gtest.h>

#include "cal/usage_error.h"
#include "engine/failure.h"

namespace dayvane {
namespace {

struct DateCase {
  const char* name;
  const char* text;
  CivilDate date;
};

class DateOperandTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateOperandTest, ReadsTheDate) {
  const DateCase& c = GetParam();
  const CivilDate date = ParseDateOperand(c.text, '.');
  EXPECT_EQ(date.year, c.date.year);
  EXPECT_EQ(date.month, c.date.month);
  EXPECT_EQ(date.day, c.date.day);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateOperandTest,
    testing::Values(DateCase{"plain", "2004-3-1", {2004, 3, 1}},
                    DateCase{"year_0", "0-12-31", {0, 12, 31}},
                    DateCase{"negative_year_leading_zeros", "-5877607-07-01", {-5877607, 7, 1}},
                    DateCase{"leap_day", "2004-2-29", {2004, 2, 29}},
                    DateCase{"leap_day_of_year_0", "0-2-29", {0, 2, 29}},
                    DateCase{"year_with_leading_zeros", "02004-1-1", {2004, 1, 1}}),
    [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

class DateUsageTest : public testing::TestWithParam<const char*> {};

TEST_P(DateUsageTest, IsAUsageError) {
  EXPECT_THROW(ParseDateOperand(GetParam(), '.'), UsageError);
}

INSTANTIATE_TEST_SUITE_P(Refused, DateUsageTest,
                         testing::Values("", "2004", "2004-3", "-3-1", "--1-1", "2004-13-1",
                                         "2004-0-1", "2004-1-0", "2004-1-32", "2003-2-29",
                                         "-1-2-29", "2004-4-31", "2004-001-1", "2004-1-1x",
                                         "2004.5-1-1", "2004,5-1-1", "x-1-1", "2004-+1-1",
                                         "2004-1-", "2004--1-1", " 2004-1-1"));

TEST(DateOperand, YearBeyond32BitsFailsLikeTheYearBox) {
  try {
    ParseDateOperand("3000000000-1-1", '.');
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Text(), "Range check error");
  }
}

TEST(MonthOperand, OneToTwelve) {
  EXPECT_EQ(ParseMonthOperand("1"), 1);
  EXPECT_EQ(ParseMonthOperand("07"), 7);
  EXPECT_EQ(ParseMonthOperand("12"), 12);
  for (const char* text : {"0", "13", "", "-1", "3.0", "003", " 3", "March"})
    EXPECT_THROW(ParseMonthOperand(text), UsageError) << text;
}

}  // namespace
}  // namespace dayvane
