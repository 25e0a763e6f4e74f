// SPDX-License-Identifier: GPL-3.0-or-later
// The clock line: the current date and time, rewritten on every tick.
#include <gtest/gtest.h>

#include <ostream>

#include <QFontMetrics>
#include <QTest>

#include "app_fixture.h"

namespace dayvane::testing {
namespace {

// Drives the clock line, Label6, from the fixture's clock, which moves only when a test sets it,
// so the expected texts are exact. Some tests call Timer1Timer themselves to get a tick at once;
// one lets the real timer fire through the event loop. The language is picked by clicking the flag
// pictures and shows in the month name.
struct ClockCase {
  const char* name;
  LocalDateTime now;
  Lang lang;
  const char* line;
  friend void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }
};

class ClockTest : public ProgramTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, TickWritesDateAndTimeWithoutLeadingZeros) {
  const ClockCase& c = GetParam();
  // Noon on 15 June matches no case, so the expected line can come only from the moment set below.
  Start({2004, 6, 15, 12, 0, 0});
  Click(c.lang == kRussian ? *Main().Image1 : *Main().Image2);
  clock_.now = c.now;
  Main().Timer1Timer();
  EXPECT_EQ(Main().Label6->Caption(), c.line);
  const QFontMetrics metrics(Main().Label6->font());
  // The label must be at least as wide as its text, or the end of the line would be cut off.
  EXPECT_GE(Main().Label6->width(), metrics.horizontalAdvance(Main().Label6->text()));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ClockTest,
    ::testing::Values(
        ClockCase{"MorningEnglish", {2004, 3, 14, 9, 5, 3}, kEnglish, "14 March 2004 - 9:5:3"},
        ClockCase{"MorningRussian", {2004, 3, 14, 9, 5, 3}, kRussian, "14 Март 2004 - 9:5:3"},
        ClockCase{"MidnightEnglish", {2005, 1, 1, 0, 0, 0}, kEnglish, "1 January 2005 - 0:0:0"},
        ClockCase{"MidnightRussian", {2005, 1, 1, 0, 0, 0}, kRussian, "1 Январь 2005 - 0:0:0"},
        ClockCase{"LastSecondEnglish",
                  {2004, 9, 30, 23, 59, 59},
                  kEnglish,
                  "30 September 2004 - 23:59:59"},
        ClockCase{"LastSecondRussian",
                  {2004, 9, 30, 23, 59, 59},
                  kRussian,
                  "30 Сентябрь 2004 - 23:59:59"}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

TEST_F(ProgramTest, ClockLineWaitsForTheFirstTick) {
  Start({2004, 3, 14, 9, 5, 3});
  EXPECT_EQ(Main().Label6->Caption(), "....");
  EXPECT_EQ(Main().Timer1->interval(), 1000);
  EXPECT_TRUE(Main().Timer1->isActive());
}

TEST_F(ProgramTest, TimerTickRewritesTheClockLine) {
  Start({2004, 3, 14, 9, 5, 3});
  // The interval is 1000 ms, so waiting up to five seconds leaves room for a late first tick.
  EXPECT_TRUE(QTest::qWaitFor([this] { return Main().Label6->Caption() != "...."; }, 5000));
  EXPECT_EQ(Main().Label6->Caption(), "14 March 2004 - 9:5:3");
  EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(ProgramTest, ClockLineChangesLanguageAtTheNextTick) {
  Start({2004, 3, 14, 9, 5, 3});
  Main().Timer1Timer();
  Click(*Main().Image1);
  // The click alone leaves the old text standing; the month turns Russian when the next tick
  // writes the line.
  EXPECT_EQ(Main().Label6->Caption(), "14 March 2004 - 9:5:3");
  clock_.now.second = 4;
  Main().Timer1Timer();
  EXPECT_EQ(Main().Label6->Caption(), "14 Март 2004 - 9:5:4");
}

}  // namespace
}  // namespace dayvane::testing
