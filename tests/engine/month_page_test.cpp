// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/month_page.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "failure_text.h"

namespace dayvane {
namespace {

struct PageCase {
  const char* name;
  std::int32_t month;
  std::int32_t year;
  std::int32_t firstWeekday;
  int lastColumn;  // the last week column that holds a day
};

class MonthPageTest : public testing::TestWithParam<PageCase> {};

// Every day stands in its place, in order, and every other place is empty.
TEST_P(MonthPageTest, DaysFillTheirPlacesInOrder) {
  const PageCase& c = GetParam();
  const MonthPage page = LayOutMonthPage(c.month, c.year);
  EXPECT_EQ(page.firstWeekday, c.firstWeekday);
  EXPECT_EQ(page.dayCount, FirstWeekdayOfMonth(c.month, c.year).dayCount);
  std::int32_t expected = 1 - (c.firstWeekday - 1);
  int lastColumn = 0;
  const std::int32_t length = DaysInMonth(c.month, c.year);
  for (int column = 1; column <= kPageWeekColumns; ++column) {
    for (int row = 0; row < kPageWeekdayRows; ++row, ++expected) {
      const bool inMonth = expected >= 1 && expected <= length;
      EXPECT_EQ(page.DayAt(column, row), inMonth ? expected : 0)
          << "column " << column << ", row " << row;
      if (inMonth) lastColumn = column;
    }
  }
  EXPECT_EQ(lastColumn, c.lastColumn);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MonthPageTest,
    testing::Values(PageCase{"January2004", 1, 2004, 4, 5}, PageCase{"March2004", 3, 2004, 1, 5},
                    PageCase{"February2010", 2, 2010, 1, 4}, PageCase{"August2010", 8, 2010, 7, 6},
                    PageCase{"May2004", 5, 2004, 6, 6}, PageCase{"February2015", 2, 2015, 7, 5},
                    PageCase{"July_5877607", 7, -5877607, 4, 5}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// The last page of the range holds its first and last day where the weekday arithmetic puts them.
TEST(MonthPage, LastPageOfTheRangeAgreesWithItsFirstWeekday) {
  const MonthPage page = LayOutMonthPage(12, 5879202);
  const PagePlace last = DayPlace(31, page.firstWeekday);
  EXPECT_EQ(page.DayAt(last.column, last.row), 31);
  EXPECT_EQ(page.DayAt(1, page.firstWeekday - 1), 1);
}

TEST(MonthPage, PagesBeyondTheRangeFailLikeTheWeekdayArithmetic) {
  EXPECT_EQ(FailureOf([] { LayOutMonthPage(6, -5877607); }), "Integer overflow");
  EXPECT_EQ(FailureOf([] { LayOutMonthPage(1, 5879203); }), "Integer overflow");
}

}  // namespace
}  // namespace dayvane
