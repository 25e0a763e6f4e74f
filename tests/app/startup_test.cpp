// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: today's month and day selected, nothing memorized, the window titled.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QTest>

#include "app_fixture.h"
#include "support/window_activation.h"
#include "toolkit/window_font.h"

namespace dayvane::testing {
namespace {

struct StartupCase {
  const char* name;
  friend void PrintTo(const StartupCase& c, std::ostream* out) { *out << c.name; }
  LocalDateTime now;
  GridCell monthCell;
  GridCell dayCell;
  const char* dayText;
  const char* monthName;
};

class StartupTest : public ProgramTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(StartupTest, SelectsTodaysMonthAndDay) {
  const StartupCase& c = GetParam();
  Start(c.now);
  EXPECT_EQ(Main().StringGrid2->SelectedCell(), c.monthCell);
  EXPECT_EQ(Main().StringGrid1->SelectedCell(), c.dayCell);
  EXPECT_EQ(Main().StringGrid1->Cell(c.dayCell.column, c.dayCell.row), c.dayText);
  EXPECT_EQ(Main().Label2->Caption(), c.monthName);
  EXPECT_EQ(Main().Label4->Caption(), c.dayText);
  EXPECT_EQ(Main().Label5->Caption(), c.monthName);
  EXPECT_EQ(Main().Label3->Caption(), "year: " + std::to_string(c.now.year));
  EXPECT_EQ(Main().Edit1->Text(), std::to_string(c.now.year));
  EXPECT_TRUE(Main().Button1->isEnabled());
  EXPECT_FALSE(State().pendingDay.has_value());
  EXPECT_EQ(State().curMonth, c.now.month);
  EXPECT_EQ(State().curYear, c.now.year);
  EXPECT_EQ(State().selectedDayText, c.dayText);
  EXPECT_TRUE(errors_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dates, StartupTest,
    ::testing::Values(
        // 1 January 2026 is a Thursday: row 3 of the first week.
        StartupCase{"FirstOfJanuary", {2026, 1, 1, 0, 0, 0}, {1, 0}, {1, 3}, "1", "January"},
        // 31 December 2026 is a Thursday in the fifth week.
        StartupCase{"LastOfDecember", {2026, 12, 31, 23, 59, 59}, {6, 1}, {5, 3}, "31", "December"},
        // 15 June 2004 is a Tuesday; 1 June 2004 a Tuesday too.
        StartupCase{"DayInJune", {2004, 6, 15, 12, 0, 0}, {6, 0}, {3, 1}, "15", "June"}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return info.param.name; });

TEST_F(ProgramTest, StartupLeavesNothingMemorizedAndTheWindowTitled) {
  Start();
  EXPECT_EQ(Main().Caption(), "Dayvane");
  EXPECT_EQ(Main().width(), 199);
  EXPECT_EQ(Main().height(), 603);
  EXPECT_FALSE(State().memo.has_value());
  EXPECT_EQ(State().lang, kEnglish);
  EXPECT_EQ(Main().Label7->Caption(), "year: ");
  EXPECT_EQ(Main().Label8->Caption(), "..........");
  EXPECT_EQ(Main().Label9->Caption(), "..........");
  EXPECT_EQ(ResultValues(), std::vector<std::string>(6, ""));
  // No other window shows; asking for the small windows here would make them.
  for (const QWidget* window : QApplication::topLevelWidgets())
    EXPECT_TRUE(window == &Main() || !window->isVisible()) << window->objectName().toStdString();
}

// The small windows are made when first asked for, hidden and owned by the main window, and
// in the language of that moment.
std::vector<std::string> ProgramWindows() {
  std::vector<std::string> names;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (dynamic_cast<Form*>(window) != nullptr) names.push_back(window->objectName().toStdString());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ProgramTest, StartupMakesOnlyTheMainWindowAndTheOthersWhenFirstOpened) {
  Start();
  EXPECT_EQ(ProgramWindows(), std::vector<std::string>{"Form1"});
  Click(*Main().Image1);  // Russian before either small window exists
  Click(*Main().Image4);
  EXPECT_EQ(ProgramWindows(), (std::vector<std::string>{"Form1", "Form5"}));
  EXPECT_TRUE(Keypad().isVisible());
  EXPECT_EQ(Keypad().parentWidget(), &Main());
  EXPECT_EQ(Keypad().Label1->Caption(), "Введите год:");
  Click(*Main().Button3);
  EXPECT_EQ(ProgramWindows(), (std::vector<std::string>{"Form1", "Form2", "Form5"}));
  EXPECT_TRUE(Information().isVisible());
  EXPECT_EQ(Information().parentWidget(), &Main());
  EXPECT_EQ(Information().StringGrid1->Cell(0, 0), Main().Text(kYearInfoCaptions));
  EXPECT_NE(Main().Text(kYearInfoCaptions), Main().State().texts.At(kEnglish, kYearInfoCaptions));
  EXPECT_TRUE(errors_.messages.empty());
}

// The main window's creation handler carries the name FormActivate, yet only the window's making
// runs it: coming back to the window keeps the language, the selection and the memorized date.
TEST_F(ProgramTest, CreationHandlerRunsOnceNotOnEveryActivation) {
  Start();
  Click(*Main().Image1);
  PressDay(4, 4);  // Friday of the fourth week of June 2004: the 25th
  Click(*Main().Button1);
  Keypad().show();
  testing::WindowSystemActivates(&Keypad());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Keypad()));
  testing::WindowSystemActivates(&Main());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  EXPECT_EQ(State().lang, kRussian);
  EXPECT_EQ(Main().Label4->Caption(), "25");
  EXPECT_EQ(Main().Label9->Caption(), "25");
  ASSERT_TRUE(State().memo.has_value());
  EXPECT_EQ(State().memo->dayNumber, 177);  // 25 June 2004 is the 177th day of 2004
  EXPECT_EQ(ResultValues(), std::vector<std::string>(6, "0"));
  EXPECT_TRUE(errors_.messages.empty());
}

// The main window is made under the window font, but the error box and a box's context menu
// show the platform's font afterwards.
TEST_F(ProgramTest, StartupGivesThePlatformFontBack) {
  const QFont platformFont = QApplication::font();
  Start();
  EXPECT_EQ(QApplication::font(), platformFont);
  EXPECT_EQ(Main().Edit1->font(), WindowFont());
}

TEST_F(ProgramTest, TitleStaysInRussian) {
  Start();
  Main().Image1Click();
  EXPECT_EQ(Main().Caption(), "Dayvane");
}

}  // namespace
}  // namespace dayvane::testing
