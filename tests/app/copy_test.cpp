// SPDX-License-Identifier: GPL-3.0-or-later
// Copying the dates and the results with Ctrl+C.
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "app/kalendar.h"
#include "app_fixture.h"

namespace dayvane::testing {
namespace {

// Drives the main window with simulated keys and clicks and checks the exact text that Ctrl+C
// leaves on the clipboard. Each test calls Start first, brings the window to some state, sends the
// key to one control and compares the clipboard, which begins as "before". The parameterized cases
// cover two dates with their results in both languages and with both decimal separators. The plain
// tests cover a single date, a panel that differs from the year box, and what the focused control
// changes.
class CopyTest : public ProgramTest {
 protected:
  // The clipboard outlives a test, and several tests expect the same line. Without this known
  // text, a copy that did nothing could pass on what an earlier test left there.
  void SetUp() override { QApplication::clipboard()->setText("before"); }
  static std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }
  // The key goes straight to the given control, whichever has the focus, so tests that depend on
  // focus set it themselves first.
  void CopyFrom(QWidget& control) { QTest::keyClick(&control, Qt::Key_C, Qt::ControlModifier); }
  // Memorizes 1 January 2004 and selects 1 January 2005, each by its month press.
  void MemorizeAndSelect() {
    TypeYear("2004");
    PressMonth(1, 0);
    // This click has to fall between the two month presses: it memorizes 2004 before the second
    // press selects 2005.
    Click(*Main().Button1);
    TypeYear("2005");
    PressMonth(1, 0);
    // A fatal assertion ends only this helper; the calling test carries on after it.
    ASSERT_EQ(QApplication::focusWidget(), Main().StringGrid2);
  }
};

struct CopyCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  char decimalSeparator;
  bool russian;
  const char* text;
};

class CopyResultsTest : public CopyTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyResultsTest, CtrlCCopiesBothDatesWithTheirWeeksAndTheSixResults) {
  const CopyCase& c = GetParam();
  Start(kMidJune2004, c.decimalSeparator);
  MemorizeAndSelect();
  // The switch comes after both dates are chosen, so the copied text must follow the language now
  // shown, not the one the dates were picked in.
  if (c.russian) Click(*Main().Image1);
  Main().StringGrid2->setFocus(Qt::TabFocusReason);
  CopyFrom(*Main().StringGrid2);
  EXPECT_EQ(Clipboard(), c.text);
}

// The selected date comes first, then the memorized one. 2004 is a leap year, so the dates lie 366
// days apart: 366 / 7 gives 52.28571428571 weeks, 366 * 24 gives 8784 hours, then 527040 minutes
// and 31622400 seconds. 1 January 2005 is a Saturday that still belongs to week 53 of the year
// before. The separator changes only the weeks and months, as the other results are whole.
INSTANTIATE_TEST_SUITE_P(Languages, CopyResultsTest,
                         ::testing::Values(CopyCase{"English", '.', false,
                                                    "1 January, year: 2005\tWeek 53\n"
                                                    "1 January, year: 2004\tWeek 1\n"
                                                    "In days:\t366\n"
                                                    "In weeks:\t52.28571428571\n"
                                                    "In months:\t12.02562838836\n"
                                                    "In hours:\t8784\n"
                                                    "In minutes:\t527040\n"
                                                    "In seconds:\t31622400\n"},
                                           CopyCase{"Russian", '.', true,
                                                    "1 Январь, год: 2005\tНеделя 53\n"
                                                    "1 Январь, год: 2004\tНеделя 1\n"
                                                    "В днях:\t366\n"
                                                    "В неделях:\t52.28571428571\n"
                                                    "В месяцах:\t12.02562838836\n"
                                                    "В часах:\t8784\n"
                                                    "В минутах:\t527040\n"
                                                    "В секундах:\t31622400\n"},
                                           CopyCase{"EnglishDecimalComma", ',', false,
                                                    "1 January, year: 2005\tWeek 53\n"
                                                    "1 January, year: 2004\tWeek 1\n"
                                                    "In days:\t366\n"
                                                    "In weeks:\t52,28571428571\n"
                                                    "In months:\t12,02562838836\n"
                                                    "In hours:\t8784\n"
                                                    "In minutes:\t527040\n"
                                                    "In seconds:\t31622400\n"},
                                           CopyCase{"RussianDecimalComma", ',', true,
                                                    "1 Январь, год: 2005\tНеделя 53\n"
                                                    "1 Январь, год: 2004\tНеделя 1\n"
                                                    "В днях:\t366\n"
                                                    "В неделях:\t52,28571428571\n"
                                                    "В месяцах:\t12,02562838836\n"
                                                    "В часах:\t8784\n"
                                                    "В минутах:\t527040\n"
                                                    "В секундах:\t31622400\n"}),
                         [](const ::testing::TestParamInfo<CopyCase>& info) {
                           return info.param.name;
                         });

TEST_F(CopyTest, WithNothingMemorizedOnlyTheSelectedDateIsCopied) {
  Start();
  Click(*Main().Button3);  // a click leaves the focus on a button of the window
  CopyFrom(*Main().Button3);
  // One line only: neither a second date nor any result line follows.
  EXPECT_EQ(Clipboard(), "15 June, year: 2004\tWeek 25\n");
}

// The week is the one of the date the panel shows. A language switch writes the page's month and
// the year box's text into the left-hand panel: a date of another week, or no date at all.
TEST_F(CopyTest, AWeekGoesWithTheDateThePanelShows) {
  Start();
  TypeYear("2010");
  Main().StringGrid2->setFocus(Qt::TabFocusReason);  // June 2010, the panel still 15 June 2004
  CopyFrom(*Main().StringGrid2);
  EXPECT_EQ(Clipboard(), "15 June, year: 2004\tWeek 25\n");
  // The switch puts 2010 into the panel. 15 June 2010 falls in week 24, so the week must change
  // along with the year.
  Click(*Main().Image1);
  CopyFrom(*Main().StringGrid2);
  EXPECT_EQ(Clipboard(), "15 Июнь, год: 2010\tНеделя 24\n");
  TypeYear("two thousand");
  Click(*Main().Image2);
  Main().StringGrid2->setFocus(Qt::OtherFocusReason);
  CopyFrom(*Main().StringGrid2);
  // The panel's text is no date now, so the tab and the week are left out while the line end
  // stays.
  EXPECT_EQ(Clipboard(), "15 June, year: two thousand\n");
  errors_.messages.clear();  // leaving the box failed
}

TEST_F(CopyTest, TheYearBoxCopiesItsSelection) {
  Start();
  Main().Edit1->setFocus(Qt::MouseFocusReason);
  // Two characters from index 1 of "2004" are "00". The box copies just these, with no date line
  // and no line end.
  Main().Edit1->setSelection(1, 2);
  CopyFrom(*Main().Edit1);
  EXPECT_EQ(Clipboard(), "00");
}

TEST_F(CopyTest, AGridLeavesTheCopyToTheWindow) {
  Start();
  Main().StringGrid1->setFocus(Qt::TabFocusReason);
  CopyFrom(*Main().StringGrid1);
  // The same line as from a button, so having the focus in this grid makes no difference to the
  // copy.
  EXPECT_EQ(Clipboard(), "15 June, year: 2004\tWeek 25\n");
}

}  // namespace
}  // namespace dayvane::testing
