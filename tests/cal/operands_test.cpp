// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/operands.h"

#include <string>

#include <gtest/gtest.h>

#include "cal/cal_failure.h"
#include "cal/usage_error.h"
#include "engine/failure.h"
#include "engine/texts.h"

namespace dayvane {
namespace {

// Checks the readers of single operands: dates, steps of date arithmetic and months. Each takes
// text and either returns a value or throws, and the tests pin the message as well as the
// exception type: UsageError for text that is malformed or names no real date, Failure or
// CalFailure for a date too far away. The current day is an argument of the date readers, so
// 'today' gives this fixed date whenever the tests run. Month names need a loaded Texts.
constexpr CivilDate kSomeToday{2026, 12, 17};

struct DateCase {
  const char* name;
  const char* text;
  CivilDate date;
};

class DateOperandTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateOperandTest, ReadsTheDate) {
  const DateCase& c = GetParam();
  const CivilDate date = ParseDateOperand(c.text, '.', kSomeToday);
  // Compared part by part, so a failed row shows whether the year, month or day went wrong.
  EXPECT_EQ(date.year, c.date.year);
  EXPECT_EQ(date.month, c.date.month);
  EXPECT_EQ(date.day, c.date.day);
}

// A leading minus belongs to the year, so '-5877607-07-01' splits into -5877607, 7 and 1. The year
// may carry extra leading zeros. Year 0 exists and is a leap year, being divisible by 400, so
// 0-2-29 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateOperandTest,
    testing::Values(DateCase{"plain", "2004-3-1", {2004, 3, 1}},
                    DateCase{"year_0", "0-12-31", {0, 12, 31}},
                    DateCase{"negative_year_leading_zeros", "-5877607-07-01", {-5877607, 7, 1}},
                    DateCase{"leap_day", "2004-2-29", {2004, 2, 29}},
                    DateCase{"leap_day_of_year_0", "0-2-29", {0, 2, 29}},
                    DateCase{"year_with_leading_zeros", "02004-1-1", {2004, 1, 1}},
                    DateCase{"today", "today", kSomeToday},
                    DateCase{"today_in_russian", "сегодня", kSomeToday}),
    [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

struct RefusedDate {
  const char* text;
  const char* reason;
};

class DateUsageTest : public testing::TestWithParam<RefusedDate> {};

TEST_P(DateUsageTest, IsAUsageErrorThatSaysWhy) {
  try {
    ParseDateOperand(GetParam().text, '.', kSomeToday);
    FAIL() << "no usage error";
  } catch (const UsageError& error) {
    EXPECT_EQ(error.Reason().english, GetParam().reason);
  }
}

// There are two kinds of refusal. Text of the wrong shape is 'no date': '2004-001-1' has a month
// of three digits, and '-3-1' is year -3 and month 1 with no day. Text of the right shape that
// names no real date gets the limit it broke, using the length of that month in that year:
// February has 28 days in 2003, 2026 and -1.
INSTANTIATE_TEST_SUITE_P(
    Refused, DateUsageTest,
    testing::Values(
        RefusedDate{"", "'' is no date: write Y-M-D or today"},
        RefusedDate{"2004", "'2004' is no date: write Y-M-D or today"},
        RefusedDate{"2004-3", "'2004-3' is no date: write Y-M-D or today"},
        RefusedDate{"-3-1", "'-3-1' is no date: write Y-M-D or today"},
        RefusedDate{"--1-1", "'--1-1' is no date: write Y-M-D or today"},
        RefusedDate{"2004-001-1", "'2004-001-1' is no date: write Y-M-D or today"},
        RefusedDate{"2004-1-1x", "'2004-1-1x' is no date: write Y-M-D or today"},
        RefusedDate{"2004.5-1-1", "'2004.5-1-1' is no date: write Y-M-D or today"},
        RefusedDate{"2004,5-1-1", "'2004,5-1-1' is no date: write Y-M-D or today"},
        RefusedDate{"x-1-1", "'x-1-1' is no date: write Y-M-D or today"},
        RefusedDate{"2004-+1-1", "'2004-+1-1' is no date: write Y-M-D or today"},
        RefusedDate{"2004-1-", "'2004-1-' is no date: write Y-M-D or today"},
        RefusedDate{"2004--1-1", "'2004--1-1' is no date: write Y-M-D or today"},
        RefusedDate{" 2004-1-1", "' 2004-1-1' is no date: write Y-M-D or today"},
        RefusedDate{"Today", "'Today' is no date: write Y-M-D or today"},
        RefusedDate{"2004-sep-1", "'2004-sep-1' is no date: write Y-M-D or today"},
        RefusedDate{"2004-13-1", "there is no date '2004-13-1': a month is 1 to 12"},
        RefusedDate{"2004-0-1", "there is no date '2004-0-1': a month is 1 to 12"},
        RefusedDate{"2004-1-0", "there is no date '2004-1-0': that month has 31 days"},
        RefusedDate{"2004-1-32", "there is no date '2004-1-32': that month has 31 days"},
        RefusedDate{"2003-2-29", "there is no date '2003-2-29': that month has 28 days"},
        RefusedDate{"2026-2-30", "there is no date '2026-2-30': that month has 28 days"},
        RefusedDate{"-1-2-29", "there is no date '-1-2-29': that month has 28 days"},
        RefusedDate{"2004-4-31", "there is no date '2004-4-31': that month has 30 days"}));

// 3000000000 has the right shape but exceeds the largest signed 32-bit value, 2147483647. It must
// end as a Failure with the range text, not as a usage error about the shape.
TEST(DateOperand, YearBeyond32BitsFailsLikeTheYearBox) {
  try {
    ParseDateOperand("3000000000-1-1", '.', kSomeToday);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Text(), "Range check error");
  }
}

// Unlike ParseDateOperand, this reader refuses dates outside kFirstDate to kLastDate and names the
// end that was passed, even for a year of twenty digits.
TEST(RangeDateOperand, EveryDateOfTheRangeAndNothingBeyond) {
  const struct {
    const char* text;
    CivilDate date;
  } dates[] = {{"-5877607-07-01", kFirstDate},
               {"5879202-12-31", kLastDate},
               {"0-2-29", {0, 2, 29}},
               {"-0001-12-31", {-1, 12, 31}},
               {"today", kSomeToday}};
  for (const auto& d : dates)
    EXPECT_EQ(ParseRangeDateOperand(d.text, kSomeToday), d.date) << d.text;

  // The range is judged before the day of the month: '5879203-2-30' is reported as after the last
  // date, although no February has 30 days. Years too long for 64 bits are still placed on the
  // correct side by their sign.
  const struct {
    const char* text;
    const char* reason;  // a failure beyond the range, a usage error otherwise
    // Chooses the exception type expected: CalFailure when true, UsageError when false.
    bool failure;
  } refused[] = {
      {"-5877607-06-30", "'-5877607-06-30' is before the range's first date, -5877607-07-01", true},
      {"-5877608-12-31", "'-5877608-12-31' is before the range's first date, -5877607-07-01", true},
      {"5879203-1-1", "'5879203-1-1' is after the range's last date, 5879202-12-31", true},
      {"99999999999999999999-1-1",
       "'99999999999999999999-1-1' is after the range's last date, 5879202-12-31", true},
      {"-99999999999999999999-1-1",
       "'-99999999999999999999-1-1' is before the range's first date, -5877607-07-01", true},
      {"5879203-2-30", "'5879203-2-30' is after the range's last date, 5879202-12-31", true},
      {"2004-2-30", "there is no date '2004-2-30': that month has 29 days", false},
      {"2004-13-1", "there is no date '2004-13-1': a month is 1 to 12", false},
      {"2004.5-1-1", "'2004.5-1-1' is no date: write Y-M-D or today", false},
      {"1e3-1-1", "'1e3-1-1' is no date: write Y-M-D or today", false},
  };
  for (const auto& r : refused) {
    try {
      ParseRangeDateOperand(r.text, kSomeToday);
      // Not FAIL, which would return and leave the remaining rows unchecked.
      ADD_FAILURE() << "accepted: " << r.text;
    } catch (const CalFailure& failure) {
      EXPECT_TRUE(r.failure) << r.text;
      EXPECT_EQ(failure.Reason().english, r.reason);
    } catch (const UsageError& error) {
      EXPECT_FALSE(r.failure) << r.text;
      EXPECT_EQ(error.Reason().english, r.reason);
    }
  }
}

TEST(StepOperand, SignNumberAndUnit) {
  // A number too long to hold is capped and keeps its sign: the long runs of nines become
  // kLargestStepCount or its negative, without an error. '-0y' gives plain 0, and '+007d' gives 7.
  const struct {
    const char* text;
    // Needs 64 bits: -4294086494 does not fit in 32.
    std::int64_t count;
    StepUnit unit;
  } steps[] = {
      {"+1m", 1, StepUnit::kMonths},
      {"-3d", -3, StepUnit::kDays},
      {"+0w", 0, StepUnit::kWeeks},
      {"-0y", 0, StepUnit::kYears},
      {"+007d", 7, StepUnit::kDays},
      {"-4294086494d", -4294086494, StepUnit::kDays},
      {"+1000000000000000y", kLargestStepCount, StepUnit::kYears},
      {"+99999999999999999999999999d", kLargestStepCount, StepUnit::kDays},
      {"-99999999999999999999999999w", -kLargestStepCount, StepUnit::kWeeks},
  };
  for (const auto& s : steps) {
    const DateStep step = ParseStepOperand(s.text);
    EXPECT_EQ(step.count, s.count) << s.text;
    EXPECT_EQ(step.unit, s.unit) << s.text;
  }
  // The sign is required and single, the unit is one lower-case letter, and the digits must be
  // ASCII: the last entry has an Arabic-Indic digit instead.
  for (const char* text : {"", "+", "-", "1d", "+d", "+1", "+1M", "+1mo", "+ 1d", "+1.5d", "++1d",
                           "+-1d", "+1e3d", "d", "+١d"}) {
    try {
      ParseStepOperand(text);
      ADD_FAILURE() << "no usage error: " << text;
    } catch (const UsageError& error) {
      EXPECT_EQ(error.Reason().english,
                std::string("'") + text +
                    "' is no step: write + or -, a number and d, w, m or y (+1m, -3d)");
    }
  }
}

TEST(MonthOperand, ANumberOrANameInEitherLanguage) {
  Texts texts;
  // Month names are matched against these texts, so they must be loaded before the first call.
  LoadTexts(texts);
  // Three letters or the whole name match in any mix of case, for Cyrillic as well as Latin
  // letters. Lengths in between do not: 'sep' and 'September' are 9, but 'sept' and 'Septembe' are
  // refused below. '07' is 7, while '003' has a digit too many.
  const struct {
    const char* text;
    std::int32_t month;
  } months[] = {
      {"1", 1},         {"07", 7},        {"12", 12}, {"sep", 9},    {"Sep", 9},   {"SEP", 9},
      {"September", 9}, {"sEpTeMbEr", 9}, {"сен", 9}, {"Сен", 9},    {"СЕН", 9},   {"Сентябрь", 9},
      {"СЕНТЯБРЬ", 9},  {"may", 5},       {"май", 5}, {"МАЙ", 5},    {"июн", 6},   {"июл", 7},
      {"Июнь", 6},      {"Июль", 7},      {"jan", 1}, {"январь", 1}, {"dec", 12},  {"ДЕКАБРЬ", 12},
      {"фев", 2},       {"Февраль", 2},   {"aug", 8}, {"АВГ", 8},    {"march", 3}, {"мар", 3},
  };
  for (const auto& m : months) EXPECT_EQ(ParseMonthOperand(m.text, texts), m.month) << m.text;
  for (const char* text : {"0", "13", "", "-1", "3.0", "003", " 3", "se", "sept", "Septembe",
                           "septemberr", "сентяб", "ce", "mär", "Ё"}) {
    try {
      ParseMonthOperand(text, texts);
      ADD_FAILURE() << "no usage error: " << text;
    } catch (const UsageError& error) {
      EXPECT_EQ(error.Reason().english,
                std::string("'") + text + "' is no month: write 1 to 12 or a month's name");
      // The Russian wording is compared in full here, unlike in the date and step tests above.
      EXPECT_EQ(error.Reason().russian, std::string("'") + text +
                                            "' — не месяц: пишите число от 1 до 12 или "
                                            "название месяца");
    }
  }
}

}  // namespace
}  // namespace dayvane
