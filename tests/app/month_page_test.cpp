// SPDX-License-Identifier: GPL-3.0-or-later
// The month page: where each day stands, and what a failed refresh leaves.
#include <gtest/gtest.h>

#include <ostream>

#include "app_fixture.h"
#include "engine/failure.h"

namespace dayvane::testing {
namespace {

// Checks how RefreshMonthPage lays out a month in StringGrid1 and what it leaves when it fails.
// The parameterized test sets month and year in State, refreshes, and compares the count of day
// numbers and chosen cells with a PageCase. The other tests go from a longer month to a shorter
// one, force an overflow, and watch the highlight.
struct PageCase {
  const char* name;
  friend void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }
  int month;
  int year;
  int days;
  std::vector<std::pair<GridCell, const char*>> cells;  // "" for a cell that must be empty
};

class MonthPageTest : public ProgramTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(MonthPageTest, DaysStandInTheirWeekAndWeekday) {
  const PageCase& c = GetParam();
  Start();
  State().curMonth = c.month;
  State().curYear = c.year;
  Main().RefreshMonthPage();
  // The total catches stray numbers in cells that the case does not list.
  EXPECT_EQ(CountDayNumbers(), c.days);
  for (const auto& [cell, text] : c.cells)
    EXPECT_EQ(Main().StringGrid1->Cell(cell.column, cell.row), text)
        << "column " << cell.column << ", row " << cell.row;
}

// The cases cover the edges of the grid. August 2010 starts on a Sunday, so the 1st stands in row
// 6 and the 30th and 31st need column 6; February 2010 starts on a Monday and fills exactly four
// columns.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthPageTest,
    ::testing::Values(
        PageCase{"January2004",
                 1,
                 2004,
                 31,
                 {{{1, 3}, "1"}, {{5, 5}, "31"}, {{1, 0}, ""}, {{1, 2}, ""}, {{6, 0}, ""}}},
        PageCase{"February2010MondayStart",
                 2,
                 2010,
                 28,
                 {{{1, 0}, "1"}, {{4, 6}, "28"}, {{5, 0}, ""}, {{6, 0}, ""}}},
        PageCase{"August2010SundayStart",
                 8,
                 2010,
                 31,
                 {{{1, 6}, "1"}, {{6, 0}, "30"}, {{6, 1}, "31"}, {{1, 5}, ""}}},
        PageCase{"May2004SaturdayStart", 5, 2004, 31, {{{1, 5}, "1"}, {{6, 0}, "31"}}},
        PageCase{"February2015SundayStart",
                 2,
                 2015,
                 28,
                 {{{1, 6}, "1"}, {{1, 5}, ""}, {{5, 5}, "28"}, {{5, 6}, ""}}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

TEST_F(ProgramTest, ShorterMonthLeavesNoStaleNumbers) {
  Start({2004, 1, 15, 9, 0, 0});
  ASSERT_EQ(CountDayNumbers(), 31);
  PressMonth(2, 0);  // February 2004
  EXPECT_EQ(CountDayNumbers(), 29);
  TypeYear("2010");
  PressMonth(2, 0);  // February 2010
  EXPECT_EQ(CountDayNumbers(), 28);
}

TEST_F(ProgramTest, OverflowingRefreshLeavesTheCellsAsTheyWere) {
  Start();
  const auto before = DayNumbers();
  const int weekdayBefore = State().firstWeekday;
  State().curYear = 5879203;
  try {
    Main().RefreshMonthPage();
    FAIL() << "expected a failure";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "Integer overflow");
  }
  // The failure has to come before the first write, or cells and firstWeekday would describe
  // different months.
  EXPECT_EQ(DayNumbers(), before);
  EXPECT_EQ(State().firstWeekday, weekdayBefore);
}

TEST_F(ProgramTest, RewritingThePageKeepsTheHighlightWhereItWas) {
  Start();
  State().curMonth = 2;
  Main().RefreshMonthPage();
  // Column 3, row 1 held 15 June. The highlight belongs to the cell, not the date, so it stays
  // although February 2004 puts the 10th there.
  EXPECT_EQ(Main().StringGrid1->SelectedCell(), (GridCell{3, 1}));
  EXPECT_EQ(Main().StringGrid1->Cell(0, 0), "MO");
}

}  // namespace
}  // namespace dayvane::testing
