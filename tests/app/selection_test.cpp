// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the year, the month and the day through real presses, and the today button.
#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QTest>

#include "app_fixture.h"
#include "engine/failure.h"
#include "support/window_activation.h"

namespace dayvane::testing {
namespace {

// The left-hand date panel: day, month, year line.
struct LeftDatePanel {
  std::string day;
  std::string month;
  std::string year;
  // Memberwise equality lets one EXPECT_EQ check day, month and year together, so a test also
  // notices a label that should have stayed as it was.
  friend bool operator==(const LeftDatePanel&, const LeftDatePanel&) = default;
};

// Each test calls Start() before it touches Main() or State(). Without an argument the program
// opens on 15 June 2004, which is the state the unchanged-panel checks expect.
class SelectionTest : public ProgramTest {
 protected:
  LeftDatePanel LeftPanel() {
    // The initializer follows the field order of LeftDatePanel, not the numbering of the labels:
    // Label4 is the day, Label5 the month and Label3 the year line.
    return {Main().Label4->Caption(), Main().Label5->Caption(), Main().Label3->Caption()};
  }
  // Leaves the year box by the keyboard, as Tab does.
  void LeaveYearBox() { QTest::keyClick(Main().Edit1, Qt::Key_Tab); }
};

TEST_F(SelectionTest, PressOnTheFixedColumnOfTheMonthPickerChangesNothing) {
  Start();
  const auto before = DayNumbers();
  // Column 0 is the fixed column; the months sit in columns 1 to 6 of rows 0 and 1.
  PressMonth(0, 1);
  EXPECT_EQ(Main().Label2->Caption(), "June");
  EXPECT_EQ(Main().StringGrid2->SelectedCell(), (GridCell{6, 0}));
  EXPECT_EQ(State().curMonth, 6);
  EXPECT_EQ(DayNumbers(), before);
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"15", "June", "year: 2004"}));
}

// The month follows from the cell as row * 6 + column: {1, 1} gives 1 * 6 + 1 = 7, July.
struct MonthCellCase {
  const char* name;
  friend void PrintTo(const MonthCellCase& c, std::ostream* out) { *out << c.name; }
  GridCell cell;
  int month;
  const char* monthName;
};

class MonthCellTest : public SelectionTest, public ::testing::WithParamInterface<MonthCellCase> {};

TEST_P(MonthCellTest, MonthPressChoosesTheMonthOfTheCell) {
  const MonthCellCase& c = GetParam();
  // Starts in March, which none of the cases press, and on the 10th, so that a panel showing day 1
  // can only come from the press.
  Start({2004, 3, 10, 9, 0, 0});
  PressMonth(c.cell.column, c.cell.row);
  EXPECT_EQ(State().curMonth, c.month);
  EXPECT_EQ(Main().Label2->Caption(), c.monthName);
  EXPECT_EQ(Main().StringGrid2->SelectedCell(), c.cell);
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"1", c.monthName, "year: 2004"}));
}

// The first and last month of both rows, where a wrong row length or an offset of one would show.
INSTANTIATE_TEST_SUITE_P(Cells, MonthCellTest,
                         ::testing::Values(MonthCellCase{"Jan", {1, 0}, 1, "January"},
                                           MonthCellCase{"Jun", {6, 0}, 6, "June"},
                                           MonthCellCase{"Jul", {1, 1}, 7, "July"},
                                           MonthCellCase{"Dec", {6, 1}, 12, "December"}),
                         [](const ::testing::TestParamInfo<MonthCellCase>& info) {
                           // The name becomes the suffix of the test's name, so it must be unique
                           // in the suite and made of letters and digits.
                           return info.param.name;
                         });

TEST_F(SelectionTest, FebruaryPressSelectsTheFirstOnASunday) {
  Start();
  PressMonth(2, 0);
  // Rows are weekdays from Monday = 0, columns are weeks from 1. 1 February 2004 is a Sunday, so
  // six cells stay empty before it. The 29th has index 6 + 28 = 34: column 34 / 7 + 1 = 5, row 34
  // % 7 = 6.
  EXPECT_EQ(Main().StringGrid1->SelectedCell(), (GridCell{1, 6}));
  EXPECT_EQ(Main().StringGrid1->Cell(1, 6), "1");
  EXPECT_EQ(Main().StringGrid1->Cell(5, 6), "29");
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"1", "February", "year: 2004"}));
  EXPECT_EQ(State().dayCount, -31);
  EXPECT_EQ(State().firstWeekday, 7);
}

// The frame around a grid's cells is not part of the grid's client area.
TEST_F(SelectionTest, PressOnTheDayGridsFrameDoesNothing) {
  Start();
  // A day press enables this button, so disabling it first makes a press that wrongly got through
  // visible.
  Main().Button1->setEnabled(false);
  StringGrid& days = *Main().StringGrid1;
  const std::string dayBefore = State().selectedDayText;
  // Points on the left edge, in the top left corner and on the right edge. They must neither focus
  // the grid nor reach its press handler.
  for (const QPoint at : {QPoint(0, 40), QPoint(1, 1), QPoint(days.width() - 1, 40)}) {
    QTest::mouseClick(&days, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_NE(QApplication::focusWidget(), &days);
    EXPECT_FALSE(Main().Button1->isEnabled());
    EXPECT_EQ(State().selectedDayText, dayBefore);
    EXPECT_EQ(days.SelectedCell(), (GridCell{3, 1}));
  }
}

TEST_F(SelectionTest, DayPressOnAnEmptyCellEnablesMemorizingAndShowsNothingNew) {
  Start();
  Main().Button1->setEnabled(false);
  PressDay(1, 0);  // June 2004 begins on a Tuesday: Monday of the first week is empty
  EXPECT_TRUE(Main().Button1->isEnabled());
  // The text of the pressed cell is taken over even when it is blank, while the left panel keeps
  // the last real day.
  EXPECT_EQ(State().selectedDayText, "");
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"15", "June", "year: 2004"}));
}

TEST_F(SelectionTest, DayPressOnAWeekdayNameKeepsTheNameAndShowsNothingNew) {
  Start();
  PressDay(0, 0);
  // Column 0 holds the weekday names. The press stores the cell's text like that of a day, but the
  // highlight stays on the 15th at {3, 1}.
  EXPECT_EQ(State().selectedDayText, "MO");
  EXPECT_EQ(Main().StringGrid1->SelectedCell(), (GridCell{3, 1}));
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"15", "June", "year: 2004"}));
}

TEST_F(SelectionTest, DayPressSelectsTheDayAndShowsIt) {
  Start();
  PressDay(4, 4);  // Friday of the fourth week of June 2004: the 25th
  EXPECT_EQ(Main().StringGrid1->SelectedCell(), (GridCell{4, 4}));
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"25", "June", "year: 2004"}));
}

TEST_F(SelectionTest, TypedYearIsTakenOverBeforeTheMonthPress) {
  Start();
  // The typed text is still pending in the focused box. The month press takes the focus away, so
  // the box's exit handler stores 1990 before the press handler draws February.
  TypeYear("1990");
  PressMonth(2, 0);
  EXPECT_EQ(State().curYear, 1990);
  EXPECT_EQ(State().curMonth, 2);
  EXPECT_EQ(Main().StringGrid1->Cell(1, 3), "1");  // 1 February 1990 was a Thursday
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"1", "February", "year: 1990"}));
  EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(SelectionTest, FailedExitAbandonsThePressThatMovedTheFocus) {
  Start();
  TypeYear("abc");
  // The exit handler fails while the focus is moving, so the month press itself never runs. That
  // is why there is a single message and both the name and the highlight stay on June.
  PressMonth(3, 0);
  EXPECT_EQ(errors_.messages,
            std::vector<std::string>{"'abc' is not a valid floating point value"});
  EXPECT_EQ(Main().Label2->Caption(), "June");
  EXPECT_EQ(Main().StringGrid2->SelectedCell(), (GridCell{6, 0}));
  EXPECT_EQ(State().curMonth, 6);
  // The day grid is emptied before the text is converted, so a failed exit leaves it without
  // numbers.
  EXPECT_EQ(CountDayNumbers(), 0);
}

// The month press names the month before it reads the year: a year that fails there leaves the
// new name (and the highlight of the press) over the page shown before.
TEST_F(SelectionTest, FailedMonthPressNamesTheNewMonthOverThePageShownBefore) {
  Start();
  TypeYear("abc");
  // Leaving by Tab gets the exit failure over with. The later month press then finds the focus
  // elsewhere and runs its own handler, unlike in the test above.
  LeaveYearBox();
  ASSERT_NE(QApplication::focusWidget(), Main().Edit1);
  // Drops the message of the exit, so that the one checked below must come from the month press.
  errors_.messages.clear();
  PressMonth(3, 0);
  EXPECT_EQ(errors_.messages,
            std::vector<std::string>{"'abc' is not a valid floating point value"});
  EXPECT_EQ(Main().Label2->Caption(), "March");
  EXPECT_EQ(Main().StringGrid2->SelectedCell(), (GridCell{3, 0}));
  EXPECT_EQ(State().curMonth, 6);
  EXPECT_EQ(State().curYear, 2004);
  EXPECT_EQ(CountDayNumbers(), 0);
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"15", "June", "year: 2004"}));
}

TEST_F(SelectionTest, LeavingAnEmptyYearBoxRefillsItWithTheCurrentYear) {
  Start();
  PressMonth(2, 0);
  // The clock moves on after the start, which shows that the refill reads the current year at the
  // moment of leaving and does not reuse 2004.
  clock_.now.year = 2010;
  TypeYear("");
  LeaveYearBox();
  EXPECT_EQ(Main().Edit1->Text(), "2010");
  EXPECT_EQ(State().curYear, 2010);
  EXPECT_EQ(State().curMonth, 2);
  EXPECT_EQ(Main().StringGrid1->Cell(1, 0), "1");  // February 2010 begins on a Monday
  EXPECT_EQ(CountDayNumbers(), 28);
  // Leaving the box redraws the page but not the left panel, which keeps the year of the last
  // selected day.
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"1", "February", "year: 2004"}));
}

struct HalfYearCase {
  const char* name;
  friend void PrintTo(const HalfYearCase& c, std::ostream* out) { *out << c.name; }
  const char* text;
  int year;
};

// Ties go to the even neighbour. Rounding halves up would turn 2004.5 into 2005, and cutting off
// the fraction would turn 2005.5 into 2005, so the two cases together rule out both.
class HalfYearTest : public SelectionTest, public ::testing::WithParamInterface<HalfYearCase> {};

TEST_P(HalfYearTest, HalfwayYearRoundsToEvenAndTheBoxKeepsTheText) {
  const HalfYearCase& c = GetParam();
  Start();
  TypeYear(c.text);
  LeaveYearBox();
  EXPECT_EQ(State().curYear, c.year);
  EXPECT_EQ(Main().Edit1->Text(), c.text);
  // The Tuesday of the second week holds a day in both years: 8 June 2004 and 6 June 2006.
  PressDay(2, 1);
  // The year line repeats the text of the box, not the rounded year.
  EXPECT_EQ(Main().Label3->Caption(), std::string("year: ") + c.text);
  EXPECT_TRUE(errors_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Years, HalfYearTest,
                         ::testing::Values(HalfYearCase{"DownToEven", "2004.5", 2004},
                                           HalfYearCase{"UpToEven", "2005.5", 2006}),
                         [](const ::testing::TestParamInfo<HalfYearCase>& info) {
                           return info.param.name;
                         });

struct BadYearCase {
  const char* name;
  friend void PrintTo(const BadYearCase& c, std::ostream* out) { *out << c.name; }
  const char* text;
  const char* message;
  int curYearAfter;  // the year taken over before the failure, if any
};

// Covers a failure at each stage: reading the text, fitting the number into an integer, and
// computing the calendar. Only the last comes after curYear has been set.
class BadYearTest : public SelectionTest, public ::testing::WithParamInterface<BadYearCase> {};

TEST_P(BadYearTest, LeavingTheBoxReportsAndLeavesTheDayGridEmpty) {
  const BadYearCase& c = GetParam();
  Start();
  TypeYear(c.text);
  LeaveYearBox();
  EXPECT_EQ(errors_.messages, std::vector<std::string>{c.message});
  EXPECT_EQ(State().curYear, c.curYearAfter);
  EXPECT_EQ(CountDayNumbers(), 0);
  EXPECT_EQ(Main().Edit1->Text(), c.text);
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"15", "June", "year: 2004"}));
}

// 2147483648 is one more than the largest signed 32-bit value, and 1e19 is above the 64-bit limit
// of about 9.22e18. 5879203 fits 32 bits, so it is stored before the date arithmetic overflows.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadYearTest,
    ::testing::Values(BadYearCase{"NotANumber", "abc", "'abc' is not a valid floating point value",
                                  2004},
                      BadYearCase{"OutOf32Bits", "2147483648", "Range check error", 2004},
                      BadYearCase{"OutOf64Bits", "1e19", "Invalid floating point operation", 2004},
                      BadYearCase{"BeyondTheCalendar", "5879203", "Integer overflow", 5879203}),
    [](const ::testing::TestParamInfo<BadYearCase>& info) { return info.param.name; });

TEST_F(SelectionTest, DayPressAfterAFailedConversionRedrawsThePageOfTheYearShown) {
  Start();
  TypeYear("abc");
  LeaveYearBox();
  ASSERT_EQ(CountDayNumbers(), 0);
  // This cell is blank when pressed. Reading "15" from it shows that the page of June 2004 is
  // redrawn before the cell's text is taken.
  PressDay(3, 1);
  EXPECT_EQ(CountDayNumbers(), 30);
  EXPECT_EQ(State().selectedDayText, "15");
}

TEST_F(SelectionTest, YearBeyondTheCalendarFailsEveryLaterPageUntilCorrected) {
  Start();
  TypeYear("5879203");
  LeaveYearBox();
  errors_.messages.clear();
  // The year already stored is out of range, so redrawing the empty page fails again with the same
  // message.
  PressDay(2, 2);
  EXPECT_EQ(errors_.messages, std::vector<std::string>{"Integer overflow"});
  // One year less is still accepted for June, which pins the limit from both sides.
  TypeYear("5879202");
  LeaveYearBox();
  EXPECT_EQ(State().curYear, 5879202);
  EXPECT_EQ(CountDayNumbers(), 30);
}

TEST_F(SelectionTest, ExitDoesNotRunWhenAnotherWindowBecomesActive) {
  Start();
  TypeYear("abc");
  Keypad().show();
  testing::WindowSystemActivates(&Keypad());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Keypad()));
  EXPECT_TRUE(errors_.messages.empty());
  // Had the exit handler run, "abc" would have reported a message and emptied the grid. A full
  // June shows that a change of window does not count as leaving the box.
  EXPECT_EQ(CountDayNumbers(), 30);
}

TEST_F(SelectionTest, TodayButtonFromFebruary1990SelectsToday) {
  Start();
  TypeYear("1990");
  PressMonth(2, 0);
  ASSERT_EQ(State().curYear, 1990);
  // Set after the page of 1990 is up, so all the values below must come from the clock at the time
  // of the click.
  clock_.now = {2026, 12, 15, 10, 0, 0};
  Click(*Main().Panel9);
  EXPECT_EQ(Main().Edit1->Text(), "2026");
  EXPECT_EQ(State().curYear, 2026);
  EXPECT_EQ(State().curMonth, 12);
  EXPECT_EQ(Main().StringGrid2->SelectedCell(), (GridCell{6, 1}));
  EXPECT_EQ(Main().StringGrid1->SelectedCell(), (GridCell{3, 1}));  // a Tuesday
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"15", "December", "year: 2026"}));
  // The day handed on for the month press must be used up by then.
  EXPECT_FALSE(State().pendingDay.has_value());
}

TEST_F(SelectionTest, TodayOnThe31stThenAThirtyDayMonthSelectsTheFirst) {
  Start();
  clock_.now = {2004, 3, 31, 10, 0, 0};
  Click(*Main().Panel9);
  EXPECT_EQ(Main().StringGrid1->SelectedCell(), (GridCell{5, 2}));  // a Wednesday
  EXPECT_EQ(Main().Label4->Caption(), "31");
  // April has no 31st. A day left over from the today button would find no cell here, so the press
  // must fall back to the first.
  PressMonth(4, 0);
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"1", "April", "year: 2004"}));
  EXPECT_EQ(Main().StringGrid1->SelectedCell(), (GridCell{1, 3}));  // a Thursday
}

TEST_F(SelectionTest, FailedDayPressInsideAMonthPressLeavesNoPendingDay) {
  Start();
  // A memorized date so far away that the distance to today does not fit 32 bits.
  State().memo = MemorizedDate{-2147000000, 1, -5877000};
  clock_.now = {2004, 3, 31, 10, 0, 0};
  Click(*Main().Panel9);
  EXPECT_EQ(errors_.messages, std::vector<std::string>{"Integer overflow"});
  EXPECT_FALSE(State().pendingDay.has_value());
  // Without the memorized date the next press computes no distance, so it can succeed and show
  // whether the 31st was left behind.
  State().memo.reset();
  PressMonth(4, 0);
  EXPECT_EQ(LeftPanel(), (LeftDatePanel{"1", "April", "year: 2004"}));
}

TEST_F(SelectionTest, PressesReportedOutsideEveryCellAreIgnored) {
  Start();
  const auto before = DayNumbers();
  // The handlers are called directly, as a real click at these points would not land on the grid.
  // They lie to the right, to the left and below the cells.
  Main().StringGrid2MouseDown(MouseButton::kLeft, 500, 10);
  Main().StringGrid2MouseDown(MouseButton::kLeft, -1, 10);
  Main().StringGrid1MouseDown(MouseButton::kLeft, 10, 500);
  EXPECT_EQ(State().curMonth, 6);
  EXPECT_EQ(Main().Label2->Caption(), "June");
  EXPECT_EQ(DayNumbers(), before);
  EXPECT_EQ(State().selectedDayText, "15");
  EXPECT_TRUE(errors_.messages.empty());
}

}  // namespace
}  // namespace dayvane::testing
