// SPDX-License-Identifier: GPL-3.0-or-later
// Memorizing a date and the distance to it, through real presses and clicks.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <QTest>

#include "app_fixture.h"

namespace dayvane::testing {
namespace {

// Tests memorizing a date and the six distances shown from it to a selected day. MemoTest drives
// the window by typing a year and pressing a month and a day, then reads the two date panels, the
// result grid and State. Expected day numbers come from DaysFromCivil, a separate calculation, so
// the program is not measured against itself. The order matters: a date must be selected before
// Memorize, and a later selection then writes the distances. Several tests make a step fail and
// check which texts were already changed.
struct Date {
  std::int32_t year;
  int month;
  int day;
};

constexpr std::array<const char*, 12> kEnglishMonths{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Days since 1 January 1970 of a proleptic Gregorian date, by era and year of era.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula free of leap years.
  year -= month <= 2 ? 1 : 0;
  // Rounds down for negative years as well: year -1 gives (-1 - 399) / 400 = -1, and so yearOfEra
  // 399 instead of a negative number.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;  // [0, 399]
  // Counted from 1 March. For 15 June, (153 * 3 + 2) / 5 = 92 days of March, April and May, plus
  // 14, gives 106.
  const std::int64_t dayOfYear =
      (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;  // [0, 365]
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1 January 1970 the first two terms give 4 * 146097 + 135080 = 719468, so the subtraction
  // makes that day 0.
  return era * 146097 + dayOfEra - 719468;  // 146097 = 400*365 + 97
}

// The date's number counted from 31 December 2003, which is 0.
std::int64_t ReferenceDayNumber(const Date& date) {
  // 1 January 2004 is therefore 1, 15 June 2004 is 167, and earlier dates than the reference are
  // negative.
  return DaysFromCivil(date.year, date.month, date.day) - DaysFromCivil(2003, 12, 31);
}

// Day, month name and year line of a date panel.
struct DatePanel {
  std::string day;
  std::string month;
  std::string year;
  friend bool operator==(const DatePanel&, const DatePanel&) = default;
  friend std::ostream& operator<<(std::ostream& out, const DatePanel& panel) {
    return out << '{' << panel.day << ", " << panel.month << ", " << panel.year << '}';
  }
};

// Expects a month from 1 to 12 and the English window. The year is printed from the number, so a
// panel showing typed text such as 02004 has to be spelled out in the test.
DatePanel PanelOf(const Date& date) {
  return {std::to_string(date.day), kEnglishMonths[date.month - 1],
          "year: " + std::to_string(date.year)};
}

using Values = std::vector<std::string>;
const Values kZeros(6, "0");

class MemoTest : public ProgramTest {
 protected:
  // Types the year, presses its month (which selects the 1st) and then presses the day.
  void Select(const Date& date) {
    // The year comes first because the month press takes it over; the day's cell can be worked out
    // only once the page of the right month is up.
    TypeYear(std::to_string(date.year));
    // Months stand six to a row beside the empty column 0. October gives 9 % 6 + 1 = 4 and 9 / 6 =
    // 1, the cell (4, 1).
    PressMonth((date.month - 1) % 6 + 1, (date.month - 1) / 6);
    PressDayOfPage(date.day);
  }
  void PressDayOfPage(int day) {
    // Weeks are columns from 1, weekdays are rows from 0, and firstWeekday is 1 for Monday. June
    // 2004 begins on a Tuesday, so day 15 has place 15 + 2 - 2 = 15 and stands in column 3, row 1.
    const int place = day + State().firstWeekday - 2;
    PressDay(place / 7 + 1, place % 7);
  }
  void Memorize() { Click(*Main().Button1); }
  void LeaveYearBox() { QTest::keyClick(Main().Edit1, Qt::Key_Tab); }

  DatePanel LeftPanel() {
    return {Main().Label4->Caption(), Main().Label5->Caption(), Main().Label3->Caption()};
  }
  DatePanel RightPanel() {
    return {Main().Label9->Caption(), Main().Label8->Caption(), Main().Label7->Caption()};
  }

  void ExpectMemorized(const Date& date) {
    // Stops this helper before an empty memo is dereferenced; the calling test goes on.
    ASSERT_TRUE(State().memo.has_value());
    EXPECT_EQ(State().memo->dayNumber, ReferenceDayNumber(date));
    EXPECT_EQ(State().memo->month, date.month);
    EXPECT_EQ(State().memo->year, date.year);
  }
  void ExpectNothingMemorized() {
    EXPECT_FALSE(State().memo.has_value());
    EXPECT_EQ(RightPanel(), (DatePanel{"..........", "..........", "year: "}));
    EXPECT_EQ(ResultValues(), Values(6, ""));
  }
};

struct DistanceCase {
  const char* name;
  Date memorized;
  Date selected;
  char decimalSeparator;
  Values values;
  friend void PrintTo(const DistanceCase& c, std::ostream* out) { *out << c.name; }
};

class DistanceTest : public MemoTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(DistanceTest, SelectingADayShowsTheDistanceFromTheMemorizedDate) {
  const DistanceCase& c = GetParam();
  Start(kMidJune2004, c.decimalSeparator);
  Select(c.memorized);
  Memorize();
  ExpectMemorized(c.memorized);
  EXPECT_EQ(RightPanel(), PanelOf(c.memorized));
  // Memorizing measures the selected day against itself, so the results turn from empty to zero at
  // once.
  EXPECT_EQ(ResultValues(), kZeros);

  Select(c.selected);
  EXPECT_EQ(ResultValues(), c.values);
  EXPECT_EQ(LeftPanel(), PanelOf(c.selected));
  EXPECT_EQ(RightPanel(), PanelOf(c.memorized));
  EXPECT_TRUE(errors_.messages.empty());
}

// 9 October 246987 lies 89478485 days after 1 January 2004: the largest distance whose hours
// fit 32 bits (89478485 * 24 = 2147483640).
constexpr Date kFarthestForward{246987, 10, 9};

// Weeks and months are cut to 14 characters, not rounded, and the sign and separator count. One
// seventh keeps twelve decimals, but its negative keeps eleven and ends in 85, where rounding
// would give 86. The backward seconds, a minus and 13 digits, just fit. Minutes and seconds may
// exceed 32 bits although hours may not.
INSTANTIATE_TEST_SUITE_P(
    Distances, DistanceTest,
    ::testing::Values(
        // The month press selects the 1st on the way, so the zeros are written anew.
        DistanceCase{"SameDay", {2004, 6, 15}, {2004, 6, 15}, '.', kZeros},
        DistanceCase{"OneDayAfter",
                     {2004, 6, 14},
                     {2004, 6, 15},
                     '.',
                     {"1", "0.142857142857", "0.032856908164", "24", "1440", "86400"}},
        DistanceCase{"OneDayBefore",
                     {2004, 6, 15},
                     {2004, 6, 14},
                     '.',
                     {"-1", "-0.14285714285", "-0.03285690816", "-24", "-1440", "-86400"}},
        DistanceCase{"LeapYear",
                     {2004, 1, 1},
                     {2005, 1, 1},
                     '.',
                     {"366", "52.28571428571", "12.02562838836", "8784", "527040", "31622400"}},
        DistanceCase{"CommonYearKeepsTheZeroLeftByTheCut",
                     {2005, 1, 1},
                     {2006, 1, 1},
                     '.',
                     {"365", "52.14285714285", "11.99277148020", "8760", "525600", "31536000"}},
        DistanceCase{"LargestForward",
                     {2004, 1, 1},
                     kFarthestForward,
                     '.',
                     {"89478485", "12782640.71428", "2939986.364383", "2147483640", "128849018400",
                      "7730941104000"}},
        DistanceCase{"LargestBackwardSecondsNotCut",
                     kFarthestForward,
                     {2004, 1, 1},
                     '.',
                     {"-89478485", "-12782640.7142", "-2939986.36438", "-2147483640",
                      "-128849018400", "-7730941104000"}},
        DistanceCase{"CommaSeparator",
                     {2004, 6, 14},
                     {2004, 6, 15},
                     ',',
                     {"1", "0,142857142857", "0,032856908164", "24", "1440", "86400"}}),
    [](const ::testing::TestParamInfo<DistanceCase>& info) { return info.param.name; });

TEST_F(MemoTest, HoursOverflowLeavesDaysWeeksAndMonthsOfTheNewDay) {
  Start();
  Select({2004, 1, 1});
  Memorize();
  TypeYear("246987");
  PressMonth(4, 1);  // October: the 1st lies 89478477 days after the memorized date
  const Values firstOfOctober = ResultValues();
  ASSERT_EQ(firstOfOctober[3], "2147483448");
  ASSERT_TRUE(errors_.messages.empty());

  PressDayOfPage(10);  // 89478486 days after
  EXPECT_EQ(errors_.messages, std::vector<std::string>{"Integer overflow"});
  // 89478486 * 24 = 2147483664 is above 2147483647. Days, weeks and months were written before the
  // hours failed, so the last three rows still belong to 1 October.
  EXPECT_EQ(ResultValues(), (Values{"89478486", "12782640.85714", "2939986.397240",
                                    firstOfOctober[3], firstOfOctober[4], firstOfOctober[5]}));
  // The panel still shows the 1st although selectedDayText is already 10: the text is stored
  // before the distance is worked out, the panel written only after it succeeds.
  EXPECT_EQ(LeftPanel(), (DatePanel{"1", "October", "year: 246987"}));
  EXPECT_EQ(State().selectedDayText, "10");
}

TEST_F(MemoTest, DistanceBeyond32BitsLeavesTheResultGrid) {
  Start();
  Select({5879000, 1, 1});
  Memorize();
  TypeYear("-5877000");
  // The distance is out of range though the day number of either date fits 32 bits. It fails
  // before the first result is written, so the zeros from memorizing remain.
  PressMonth(1, 0);  // the 1st lies 4293790831 days before the memorized date
  EXPECT_EQ(errors_.messages, std::vector<std::string>{"Range check error"});
  EXPECT_EQ(ResultValues(), kZeros);
  EXPECT_EQ(LeftPanel(), (DatePanel{"1", "January", "year: 5879000"}));
  ExpectMemorized({5879000, 1, 1});
}

TEST_F(MemoTest, MemorizingReplacesTheEarlierDate) {
  Start();
  Select({2004, 6, 10});
  Memorize();
  Select({2004, 6, 12});
  Memorize();
  ExpectMemorized({2004, 6, 12});
  EXPECT_EQ(ResultValues(), kZeros);
  // 19 - 12 = 7; measuring from the replaced date would give 9.
  PressDayOfPage(19);
  EXPECT_EQ(ResultValues()[0], "7");
}

TEST_F(MemoTest, MemorizePanelRunsTheSameMemorizing) {
  Start();
  Select({2004, 6, 14});
  Click(*Main().Panel7);
  ExpectMemorized({2004, 6, 14});
  EXPECT_EQ(RightPanel(), PanelOf({2004, 6, 14}));
  EXPECT_EQ(ResultValues(), kZeros);
}

// The panel follows the enabled state of Button1, so disabling the button turns off both ways to
// memorize, without an error.
TEST_F(MemoTest, MemorizePanelWhileTheButtonIsDisabledChangesNothing) {
  Start();
  Main().Button1->setEnabled(false);
  Click(*Main().Panel7);
  ExpectNothingMemorized();
  EXPECT_TRUE(errors_.messages.empty());
}

struct NoDayCase {
  const char* name;
  GridCell cell;
  const char* selectedDayText;
  friend void PrintTo(const NoDayCase& c, std::ostream* out) { *out << c.name; }
};

class NoDayTest : public MemoTest, public ::testing::WithParamInterface<NoDayCase> {};

TEST_P(NoDayTest, MemorizingWithoutASelectedDayChangesNothing) {
  const NoDayCase& c = GetParam();
  Start();
  Select({2004, 6, 14});
  Memorize();
  PressDayOfPage(20);
  const Values shown = ResultValues();
  // A distance other than zero is needed here, because a wrongly repeated memorizing would show up
  // as zeros.
  ASSERT_EQ(shown[0], "6");

  PressDay(c.cell.column, c.cell.row);
  ASSERT_EQ(State().selectedDayText, c.selectedDayText);
  // Both ways to memorize are tried; neither may replace the 14th, clear the results or report an
  // error when the selected text is no day.
  Click(*Main().Panel7);
  Memorize();
  ExpectMemorized({2004, 6, 14});
  EXPECT_EQ(RightPanel(), PanelOf({2004, 6, 14}));
  EXPECT_EQ(ResultValues(), shown);
  EXPECT_TRUE(errors_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, NoDayTest,
    ::testing::Values(NoDayCase{"EmptyCell", {1, 0}, ""},  // June 2004 begins on a Tuesday
                      NoDayCase{"WeekdayName", {0, 0}, "MO"}),
    [](const ::testing::TestParamInfo<NoDayCase>& info) { return info.param.name; });

// A press on the panel does not take the focus from the year box, so 1990 is not taken over: the
// memo gets the year 2004 of the page, while the year line copies the box.
TEST_F(MemoTest, MemorizePanelTakesThePageYearButShowsTheYearBeingTyped) {
  Start();
  TypeYear("1990");
  Click(*Main().Panel7);
  EXPECT_TRUE(Main().Edit1->hasFocus());
  EXPECT_EQ(State().curYear, 2004);
  ExpectMemorized({2004, 6, 15});
  EXPECT_EQ(RightPanel(), (DatePanel{"15", "June", "year: 1990"}));
}

// The button takes the focus, so the year box is left and curYear becomes 1990 before the date is
// memorized.
TEST_F(MemoTest, MemorizeButtonTakesTheTypedYearOverFirst) {
  Start();
  TypeYear("1990");
  Memorize();
  EXPECT_EQ(State().curYear, 1990);
  ExpectMemorized({1990, 6, 15});
  EXPECT_EQ(RightPanel(), (DatePanel{"15", "June", "year: 1990"}));
}

// Memorizing copies the box text with its leading zero, while a language switch writes the line
// anew from the memorized number, which has none.
TEST_F(MemoTest, YearLineKeepsTheTypedTextUntilTheLanguageChanges) {
  Start();
  TypeYear("02004");
  Memorize();
  EXPECT_EQ(RightPanel(), (DatePanel{"15", "June", "year: 02004"}));
  Click(*Main().Image1);
  EXPECT_EQ(RightPanel(), (DatePanel{"15", "Июнь", "год: 2004"}));
  Click(*Main().Image2);
  EXPECT_EQ(RightPanel(), (DatePanel{"15", "June", "year: 2004"}));
  EXPECT_EQ(ResultValues(), kZeros);
}

TEST_F(MemoTest, LastDayOf2003CanBeMemorizedAndMeasuredFrom) {
  Start();
  Select({2003, 12, 31});
  Memorize();
  ExpectMemorized({2003, 12, 31});
  // Zero is a valid day number, so whether a date is memorized must be told by the optional, never
  // by comparing the number with 0.
  EXPECT_EQ(State().memo->dayNumber, 0);
  EXPECT_EQ(RightPanel(), PanelOf({2003, 12, 31}));
  Select({2004, 1, 1});
  EXPECT_EQ(ResultValues(),
            (Values{"1", "0.142857142857", "0.032856908164", "24", "1440", "86400"}));
  Select({2003, 12, 30});
  EXPECT_EQ(ResultValues(),
            (Values{"-1", "-0.14285714285", "-0.03285690816", "-24", "-1440", "-86400"}));
}

// The day number is negative here, and the switch has to rebuild day, month and year for it in
// both directions.
TEST_F(MemoTest, MemorizedYear100ComesBackAfterALanguageSwitch) {
  Start();
  Select({100, 1, 1});
  Memorize();
  ExpectMemorized({100, 1, 1});
  Click(*Main().Image1);
  EXPECT_EQ(RightPanel(), (DatePanel{"1", "Январь", "год: 100"}));
  Click(*Main().Image2);
  EXPECT_EQ(RightPanel(), (DatePanel{"1", "January", "year: 100"}));
}

TEST_F(MemoTest, OnlyADaySelectionChangesTheDistance) {
  Start();
  Select({2004, 6, 14});
  Memorize();
  PressDayOfPage(21);
  const Values shown = ResultValues();
  ASSERT_EQ(shown[0], "7");
  // A new year taken over and two language switches may rewrite other texts, but none of them
  // selects a day, so the distance stays 7.
  TypeYear("2010");
  LeaveYearBox();
  Click(*Main().Image1);
  Click(*Main().Image2);
  EXPECT_EQ(ResultValues(), shown);
  ExpectMemorized({2004, 6, 14});
}

TEST_F(MemoTest, FailedPageRefreshLeavesTheMemorizedDate) {
  Start();
  Select({2004, 6, 14});
  Memorize();
  PressDayOfPage(21);
  const Values shown = ResultValues();
  const DatePanel right = RightPanel();
  TypeYear("5879203");
  LeaveYearBox();
  // Leaving the box with this year can already report an error; clearing the list lets the next
  // check see only what the panel press adds.
  errors_.messages.clear();

  Click(*Main().Panel7);
  EXPECT_EQ(errors_.messages, std::vector<std::string>{"Integer overflow"});
  ExpectMemorized({2004, 6, 14});
  EXPECT_EQ(RightPanel(), right);
  EXPECT_EQ(ResultValues(), shown);
}

TEST_F(MemoTest, DayNumberBeyond32BitsLeavesTheMemorizedDate) {
  Start();
  // Set directly because a day cell cannot supply such a number. 3000000000 exceeds 2147483647,
  // and the failure must come before the memo or the right panel is touched.
  State().selectedDayText = "3000000000";
  Click(*Main().Panel7);
  EXPECT_EQ(errors_.messages, std::vector<std::string>{"Range check error"});
  ExpectNothingMemorized();
}

}  // namespace
}  // namespace dayvane::testing
