// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard-only use of the windows, through real key events.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>

#include "app/iabout.h"
#include "app/kalendar.h"
#include "app/year.h"
#include "app_fixture.h"
#include "support/window_activation.h"

namespace dayvane::testing {
namespace {

// Drives the windows with synthetic key events and checks what the user would see. A test first
// calls Start(), which brings the program up at a fixed date and time, then puts the focus on a
// control, sends keys with QTest, and reads back captions, grid cells, State() or the messages
// gathered in errors_. The focus step matters as much as the key, because the year box treats a
// mouse focus differently from the others and does its work when it is left. Four table-driven
// suites cover picker moves, keys that stand for a click, focus reasons and ways out of the year
// box.
constexpr LocalDateTime kMidMarch2004{2004, 3, 10, 9, 0, 0};

class KeyboardTest : public ProgramTest {
 protected:
  // Gives a control the focus as Tab does.
  static void TabInto(QWidget& control) { control.setFocus(Qt::TabFocusReason); }
  // The picker holds six months to a row from column 1, so March is {3, 0}, July {1, 1} and
  // December {6, 1}.
  GridCell MonthCell() { return Main().StringGrid2->SelectedCell(); }
};

TEST_F(KeyboardTest, TabRightEnterOnTheMonthPickerShowsTheNextMonth) {
  Start(kMidMarch2004);
  // The Tab below has to start from the year box, since the picker is the stop that follows it.
  Main().Edit1->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Main().Edit1, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Main().StringGrid2);
  QTest::keyClick(Main().StringGrid2, Qt::Key_Right);
  QTest::keyClick(Main().StringGrid2, Qt::Key_Return);
  EXPECT_EQ(MonthCell(), (GridCell{4, 0}));
  EXPECT_EQ(State().curMonth, 4);
  EXPECT_EQ(Main().Label2->Caption(), "April");
  // The chosen day does not carry over: starting from 10 March, the page lands on the 1st of the
  // new month.
  EXPECT_EQ(Main().Label4->Caption() + " " + Main().Label5->Caption(), "1 April");
  // 1 April 2004 is a Thursday: the page starts in row 3.
  EXPECT_EQ(Main().StringGrid1->Cell(1, 3), "1");
  // The Tab also left the year box, so this shows that its untouched year was read without a
  // complaint.
  EXPECT_TRUE(errors_.messages.empty());
}

struct KeyMoveCase {
  // Becomes part of the test's name through the lambda at the instantiation, so it must be unique
  // in the table and a valid GoogleTest name, without spaces or dashes.
  const char* name;
  LocalDateTime start;  // its month is the picker's highlighted cell
  Qt::Key key;
  GridCell expected;
  // Comes last with a default so that only the rows with Control have to spell it out.
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class MonthPickerMoveTest : public KeyboardTest,
                            public ::testing::WithParamInterface<KeyMoveCase> {};

TEST_P(MonthPickerMoveTest, MovesStayInTheSelectableColumns) {
  const KeyMoveCase& c = GetParam();
  Start(c.start);
  TabInto(*Main().StringGrid2);
  // Taken before the key, as the later comparison needs the page of the starting month.
  const std::vector<std::string> page = DayNumbers();
  QTest::keyClick(Main().StringGrid2, c.key, c.modifiers);
  EXPECT_EQ(MonthCell(), c.expected);
  // The highlight follows the keyboard cell.
  EXPECT_TRUE(Main().StringGrid2->IsHighlighted(c.expected));
  // A move only moves the highlight: the page stays.
  EXPECT_EQ(DayNumbers(), page);
  EXPECT_EQ(QApplication::focusWidget(), Main().StringGrid2);
}

// The rows probe the edges of the two rows of six. Right from June stays at {6, 0} instead of
// wrapping to July at {1, 1}, and Left from column 1 never enters column 0. Home and End keep to
// the current row, while Control reaches across both: from March at {3, 0}, End gives {6, 0} and
// Control+End gives {6, 1}. With two rows, a page down is the same as one step down.
INSTANTIATE_TEST_SUITE_P(
    Keys, MonthPickerMoveTest,
    ::testing::Values(
        KeyMoveCase{"LeftFromColumnOneStays", {2004, 1, 5, 9, 0, 0}, Qt::Key_Left, {1, 0}},
        KeyMoveCase{"LeftFromJulyStays", {2004, 7, 5, 9, 0, 0}, Qt::Key_Left, {1, 1}},
        KeyMoveCase{"RightFromMarch", kMidMarch2004, Qt::Key_Right, {4, 0}},
        KeyMoveCase{"RightFromJuneStays", kMidJune2004, Qt::Key_Right, {6, 0}},
        KeyMoveCase{"DownFromMarch", kMidMarch2004, Qt::Key_Down, {3, 1}},
        KeyMoveCase{"HomeFromMarch", kMidMarch2004, Qt::Key_Home, {1, 0}},
        KeyMoveCase{"EndFromMarch", kMidMarch2004, Qt::Key_End, {6, 0}},
        KeyMoveCase{"UpFromJulyToJanuary", {2004, 7, 5, 9, 0, 0}, Qt::Key_Up, {1, 0}},
        KeyMoveCase{"DownFromJulyStays", {2004, 7, 5, 9, 0, 0}, Qt::Key_Down, {1, 1}},
        KeyMoveCase{"PageDownFromMarch", kMidMarch2004, Qt::Key_PageDown, {3, 1}},
        KeyMoveCase{"PageUpFromSeptember", {2004, 9, 5, 9, 0, 0}, Qt::Key_PageUp, {3, 0}},
        KeyMoveCase{"ControlEndFromMarch", kMidMarch2004, Qt::Key_End, {6, 1}, Qt::ControlModifier},
        KeyMoveCase{"ControlHomeFromSeptember",
                    {2004, 9, 5, 9, 0, 0},
                    Qt::Key_Home,
                    {1, 0},
                    Qt::ControlModifier},
        KeyMoveCase{"LetterMovesNothing", kMidMarch2004, Qt::Key_J, {3, 0}},
        KeyMoveCase{"DigitMovesNothing", kMidMarch2004, Qt::Key_1, {3, 0}}),
    [](const ::testing::TestParamInfo<KeyMoveCase>& info) { return info.param.name; });

TEST_F(KeyboardTest, EnterOnADayCellSelectsItAndShowsTheDistance) {
  Start();  // Tuesday 15 June 2004: column 3, row 1
  // Memorizes 15 June, the date from which the distance below is counted.
  Click(*Main().Button1);
  TabInto(*Main().StringGrid1);
  // A column of the day grid is a week and a row is a weekday, so one step right goes from the
  // 15th to the 22nd.
  QTest::keyClick(Main().StringGrid1, Qt::Key_Right);
  QTest::keyClick(Main().StringGrid1, Qt::Key_Enter);
  EXPECT_EQ(Main().StringGrid1->SelectedCell(), (GridCell{4, 1}));
  EXPECT_EQ(Main().Label4->Caption(), "22");
  // From the memorized 15th to the 22nd is 22 - 15 = 7 days, which is one week.
  EXPECT_EQ(ResultValues()[0], "7");
  EXPECT_EQ(ResultValues()[1], "1");
}

TEST_F(KeyboardTest, SpaceOnADayCellPressesItAsEnterDoes) {
  Start();
  TabInto(*Main().StringGrid1);
  // One row up is the day before: from Tuesday the 15th at row 1 to Monday the 14th at row 0.
  QTest::keyClick(Main().StringGrid1, Qt::Key_Up);
  QTest::keyClick(Main().StringGrid1, Qt::Key_Space);
  EXPECT_EQ(Main().Label4->Caption(), "14");
}

TEST_F(KeyboardTest, TheResultGridsLabelColumnNeverTakesTheFocusCell) {
  Start();
  TabInto(*Main().StringGrid3);
  EXPECT_EQ(Main().StringGrid3->SelectedCell().column, 1);
  // The keys run one after the other from wherever the last one ended. Left and Home push towards
  // column 0, while Down may change the row but not the column.
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Down}) {
    QTest::keyClick(Main().StringGrid3, key);
    EXPECT_EQ(Main().StringGrid3->SelectedCell().column, 1) << key;
  }
}

TEST_F(KeyboardTest, EnterInTheYearBoxTakesTheYearOverOnceAndMovesOn) {
  Start();
  Main().Edit1->setFocus(Qt::MouseFocusReason);
  // A focus given with the mouse reason selects nothing, so without this the digits would go in
  // beside the 2004 already there.
  Main().Edit1->selectAll();
  QTest::keyClicks(Main().Edit1, "1990");
  QTest::keyClick(Main().Edit1, Qt::Key_Return);
  EXPECT_EQ(State().curYear, 1990);
  // Enter leads to the same stop as Tab does from this box.
  EXPECT_EQ(QApplication::focusWidget(), Main().StringGrid2);
  // 1 June 1990 is a Friday.
  EXPECT_EQ(State().firstWeekday, 5);
  // firstWeekday counts from 1 for Monday and grid rows count from 0, so a Friday is 5 there and
  // row 4 here.
  EXPECT_EQ(Main().StringGrid1->Cell(1, 4), "1");
  EXPECT_TRUE(errors_.messages.empty());
}

// An unreadable year fails on the exit: one failure shows that Enter ran the
// exit once.
TEST_F(KeyboardTest, EnterInTheYearBoxRunsAFailingExitOnce) {
  Start();
  Main().Edit1->setFocus(Qt::MouseFocusReason);
  Main().Edit1->selectAll();
  QTest::keyClicks(Main().Edit1, "19x0");
  QTest::keyClick(Main().Edit1, Qt::Key_Return);
  EXPECT_EQ(errors_.messages.size(), 1u);
}

TEST_F(KeyboardTest, TabRunsThroughTheWindowsStopsThenTheAddedOnes) {
  Start();
  Main().Edit1->setFocus(Qt::MouseFocusReason);
  std::vector<std::string> order;
  for (int step = 0; step < 12; ++step) {
    // The key goes to whichever control holds the focus now, so each step starts where the one
    // before it ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  // The twelfth step is back at Edit1, which shows that the stops form a closed ring with nothing
  // left out or visited twice.
  EXPECT_EQ(order, (std::vector<std::string>{"StringGrid2", "Button1", "StringGrid3", "StringGrid1",
                                             "Button3", "Button4", "Panel7", "Panel9", "Image4",
                                             "Image2", "Image1", "Edit1"}));
}

TEST_F(KeyboardTest, APressOnAnAddedStopTakesNoFocus) {
  Start();
  Main().Edit1->setFocus(Qt::MouseFocusReason);
  // Qt::TabFocus lets Tab reach a control but leaves the focus alone on a click, so pressing one
  // of these does not make the user leave the year box.
  for (QWidget* control : std::vector<QWidget*>{Main().Panel7, Main().Panel9, Main().Image4,
                                                Main().Image2, Main().Image1}) {
    EXPECT_EQ(control->focusPolicy(), Qt::TabFocus) << control->objectName().toStdString();
  }
  Click(*Main().Panel7);
  EXPECT_EQ(QApplication::focusWidget(), Main().Edit1);
}

struct ClickKeyCase {
  const char* name;
  // Looked up with findChild, so it must match the control's objectName exactly.
  const char* control;  // object name in the main window
  Qt::Key key;
  // What the click changed, read after it.
  std::function<bool(TForm1&, TForm2&, TForm5&)> clicked;
  // The flag clicked first: Russian unless a row says otherwise, so that the
  // English flag's key has something to change.
  const char* startFlag = "Image1";
};

class ClickKeyTest : public KeyboardTest, public ::testing::WithParamInterface<ClickKeyCase> {};

// The condition is checked on both sides of the key: it must be false before and true after, so a
// row cannot pass on a state that Start() or the preparation had already brought about.
TEST_P(ClickKeyTest, TheKeyRunsTheClick) {
  const ClickKeyCase& c = GetParam();
  Start();
  Click(*Main().findChild<QWidget*>(c.startFlag));
  // Gives the Today rows something to undo, as the program starts on 15 June 2004 and would
  // otherwise already show that date.
  Main().Edit1->SetText("1999");
  auto* control = Main().findChild<QWidget*>(c.control);
  ASSERT_NE(control, nullptr);
  // Moves the focus out of the year box, so the box's exit has run with 1999 before the key is
  // sent.
  TabInto(*control);
  ASSERT_EQ(QApplication::focusWidget(), control);
  ASSERT_FALSE(c.clicked(Main(), Information(), Keypad())) << "already so before the key";
  QTest::keyClick(control, c.key);
  EXPECT_TRUE(c.clicked(Main(), Information(), Keypad()));
  EXPECT_TRUE(errors_.messages.empty());
}

// This and the next five functions share one signature so that they fit ClickKeyCase::clicked;
// each names only the window it reads.
bool Memorized(TForm1& main, TForm2&, TForm5&) {
  return main.State().memo.has_value();
}
// The day may already be 15 before the key; the year is the part that starts out false, because
// the test has put 1999 in the box.
bool Today(TForm1& main, TForm2&, TForm5&) {
  return main.Edit1->Text() == "2004" && main.Label4->Caption() == "15";
}
bool KeypadShown(TForm1&, TForm2&, TForm5& keypad) {
  return keypad.isVisible();
}
// Checks a caption as well as the state, so that a switch which never reaches the visible text
// fails.
bool English(TForm1& main, TForm2&, TForm5&) {
  return main.State().lang == kEnglish && main.Button3->Caption() == "About Year";
}
// Button3 and Button4 both open this window, and the check does not tell which of the two did.
bool InformationShown(TForm1&, TForm2& information, TForm5&) {
  return information.isVisible();
}
bool Russian(TForm1& main, TForm2&, TForm5&) {
  return main.State().lang == kRussian && main.Button3->Caption() == "Об этом годе";
}

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, and the
// rows use both. The Russian rows start from Image2, since their condition would already hold
// after the default Russian flag.
INSTANTIATE_TEST_SUITE_P(
    Controls, ClickKeyTest,
    ::testing::Values(ClickKeyCase{"MemorizeEnter", "Panel7", Qt::Key_Return, Memorized},
                      ClickKeyCase{"MemorizeSpace", "Panel7", Qt::Key_Space, Memorized},
                      ClickKeyCase{"TodayEnter", "Panel9", Qt::Key_Enter, Today},
                      ClickKeyCase{"TodaySpace", "Panel9", Qt::Key_Space, Today},
                      ClickKeyCase{"KeypadEnter", "Image4", Qt::Key_Return, KeypadShown},
                      ClickKeyCase{"KeypadSpace", "Image4", Qt::Key_Space, KeypadShown},
                      ClickKeyCase{"EnglishFlagEnter", "Image2", Qt::Key_Return, English},
                      ClickKeyCase{"EnglishFlagSpace", "Image2", Qt::Key_Space, English},
                      ClickKeyCase{"RussianFlagEnter", "Image1", Qt::Key_Return, Russian, "Image2"},
                      ClickKeyCase{"RussianFlagSpace", "Image1", Qt::Key_Space, Russian, "Image2"},
                      ClickKeyCase{"AboutYearEnter", "Button3", Qt::Key_Return, InformationShown},
                      ClickKeyCase{"AboutAuthorEnter", "Button4", Qt::Key_Enter, InformationShown},
                      ClickKeyCase{"MemorizeButtonEnter", "Button1", Qt::Key_Return, Memorized}),
    [](const ::testing::TestParamInfo<ClickKeyCase>& info) { return info.param.name; });

// No flag is clicked first, so the key acts on the language the program starts with.
TEST_F(KeyboardTest, TheRussianFlagsKeysSwitchToRussian) {
  Start();
  TabInto(*Main().Image1);
  QTest::keyClick(Main().Image1, Qt::Key_Space);
  EXPECT_EQ(State().lang, kRussian);
}

// The year box selects its whole text when it takes the focus other than by a
// mouse press, so that what is typed replaces it.
TEST_F(KeyboardTest, AYearTypedAtStartUpReplacesTheCurrentOne) {
  Start();
  // Start() itself leaves the focus in the year box, so a user can type at once without a Tab or a
  // click.
  ASSERT_EQ(QApplication::focusWidget(), Main().Edit1);
  EXPECT_EQ(Main().Edit1->selectedText().toStdString(), "2004");
  QTest::keyClicks(Main().Edit1, "1999");
  QTest::keyClick(Main().Edit1, Qt::Key_Return);
  EXPECT_EQ(Main().Edit1->Text(), "1999");
  EXPECT_EQ(State().curYear, 1999);
  EXPECT_TRUE(errors_.messages.empty());
}

struct FocusCase {
  const char* name;
  Qt::FocusReason reason;
  const char* selected;  // the year box's selected text after it took the focus
  // GoogleTest finds this by argument-dependent lookup and prints the name; without it a parameter
  // would be shown as raw bytes.
  friend void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }
};

class YearBoxFocusTest : public KeyboardTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(YearBoxFocusTest, TheWholeTextIsSelectedUnlessAMousePressGaveTheFocus) {
  const FocusCase& c = GetParam();
  Start();
  // The focus has to be elsewhere first: setFocus on a control that already has it sends no focus
  // event, and the reason under test would go unseen.
  TabInto(*Main().Button3);
  Main().Edit1->SetText("1990");
  // Makes sure that a selection found later comes from the focus change and not from SetText.
  ASSERT_FALSE(Main().Edit1->hasSelectedText());
  Main().Edit1->setFocus(c.reason);
  ASSERT_EQ(QApplication::focusWidget(), Main().Edit1);
  EXPECT_EQ(Main().Edit1->selectedText().toStdString(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(Reasons, YearBoxFocusTest,
                         ::testing::Values(FocusCase{"Tab", Qt::TabFocusReason, "1990"},
                                           FocusCase{"Backtab", Qt::BacktabFocusReason, "1990"},
                                           FocusCase{"Shortcut", Qt::ShortcutFocusReason, "1990"},
                                           FocusCase{"Program", Qt::OtherFocusReason, "1990"},
                                           FocusCase{"MousePress", Qt::MouseFocusReason, ""}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) {
                           return info.param.name;
                         });

struct LeavingCase {
  const char* name;
  const char* text;
  Qt::Key key;  // the key that leaves the year box
  friend void PrintTo(const LeavingCase& c, std::ostream* out) { *out << c.name; }
};

class YearBoxLeavingTest : public KeyboardTest,
                           public ::testing::WithParamInterface<LeavingCase> {};

// Once the focus has moved on, the box shows the start of a text wider than itself: a negative
// year keeps its sign in view, and a year too large for the box its first digits.
TEST_P(YearBoxLeavingTest, TheBoxShowsTheStartOfItsText) {
  // The rows include texts that are no usable year, such as 2147483648, one more than a signed
  // 32-bit integer holds. The focus must move on and the text must stay as typed for those too,
  // and error messages are not checked here.
  const LeavingCase& c = GetParam();
  Start();
  TabInto(*Main().Edit1);
  QTest::keyClicks(Main().Edit1, c.text);
  // Typing leaves the caret at the end, so finding it at 0 later can only come from leaving the
  // box.
  ASSERT_EQ(Main().Edit1->cursorPosition(), Main().Edit1->text().size());
  QTest::keyClick(Main().Edit1, c.key);
  ASSERT_NE(QApplication::focusWidget(), Main().Edit1);
  EXPECT_EQ(Main().Edit1->Text(), c.text);
  EXPECT_EQ(Main().Edit1->cursorPosition(), 0);
  // The caret's place in pixels confirms that the box has really scrolled back, with the first
  // character near its left edge.
  EXPECT_LT(Main().Edit1->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
            Main().Edit1->width() / 4);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, YearBoxLeavingTest,
    ::testing::Values(LeavingCase{"FirstYearByTab", "-5877607", Qt::Key_Tab},
                      LeavingCase{"FirstYearByEnter", "-5877607", Qt::Key_Return},
                      LeavingCase{"TooLargeByTab", "2147483648", Qt::Key_Tab},
                      LeavingCase{"NoNumberByEnter", "-12345678901234567890x", Qt::Key_Return}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return info.param.name; });

TEST_F(KeyboardTest, AYearFromTheKeypadShowsItsStartInTheYearBoxThatHasNoFocus) {
  Start();
  // With the focus on a button, the text arrives in a box that is not being left, so the exit
  // cannot be what moves the caret to the start.
  TabInto(*Main().Button3);
  Click(*Main().Image4);
  Keypad().Edit1->SetText("-5877607");
  // Button14 hands the keypad's text over to the main window's year box.
  Click(*Keypad().Button14);
  EXPECT_EQ(Main().Edit1->Text(), "-5877607");
  EXPECT_EQ(Main().Edit1->cursorPosition(), 0);
}

TEST_F(KeyboardTest, TabIntoTheYearBoxSelectsItsWholeText) {
  Start();
  // Image1 is the last stop before the year box, so a single Tab gets there.
  TabInto(*Main().Image1);
  Main().Edit1->SetText("1990");
  QTest::keyClick(Main().Image1, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Main().Edit1);
  QTest::keyClicks(Main().Edit1, "1812");
  // Had the text not been selected, the typed digits would have joined the 1990 instead of
  // replacing it.
  EXPECT_EQ(Main().Edit1->Text(), "1812");
}

TEST_F(KeyboardTest, AMousePressInTheYearBoxPlacesTheCaret) {
  Start();
  TabInto(*Main().Button3);
  Click(*Main().Edit1);
  ASSERT_EQ(QApplication::focusWidget(), Main().Edit1);
  EXPECT_FALSE(Main().Edit1->hasSelectedText());
}

// The focus that comes back with the window finds the box as it was left.
TEST_F(KeyboardTest, TheYearBoxKeepsItsCaretWhenItsWindowIsActiveAgain) {
  Start();
  TypeYear("1990");
  // Position 2 in "1990" differs both from 0, where leaving by Tab or Enter puts the caret, and
  // from 4, the end of the text, so a reset either way would show.
  Main().Edit1->setCursorPosition(2);
  Information().show();
  WindowSystemActivates(&Information());
  ASSERT_NE(QApplication::focusWidget(), Main().Edit1);
  // The focus returns through window activation, which must neither select the text as Tab does
  // nor move the caret.
  WindowSystemActivates(&Main());
  ASSERT_EQ(QApplication::focusWidget(), Main().Edit1);
  EXPECT_FALSE(Main().Edit1->hasSelectedText());
  EXPECT_EQ(Main().Edit1->cursorPosition(), 2);
}

TEST_F(KeyboardTest, EscapeHidesTheInformationWindow) {
  Start();
  Click(*Main().Button3);
  ASSERT_TRUE(Information().isVisible());
  QTest::keyClick(&Information(), Qt::Key_Escape);
  EXPECT_FALSE(Information().isVisible());
}

TEST_F(KeyboardTest, EnterAndEscapeInTheKeypadChangeNothing) {
  Start();
  Click(*Main().Image4);
  ASSERT_TRUE(Keypad().isVisible());
  Keypad().Edit1->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(Keypad().Edit1, "1990");
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QTest::keyClick(Keypad().Edit1, key);
    EXPECT_TRUE(Keypad().isVisible()) << key;
    EXPECT_EQ(Keypad().Edit1->Text(), "1990") << key;
    // The main window's year must stay at 2004, so none of these keys may hand the keypad's text
    // over.
    EXPECT_EQ(Main().Edit1->Text(), "2004") << key;
  }
  // Sent to the window itself this time, so that the outcome does not depend on the edit box
  // taking the key.
  QTest::keyClick(&Keypad(), Qt::Key_Escape);
  EXPECT_TRUE(Keypad().isVisible());
}

// The focus frame is painted over a control that keeps a picture, never into
// the picture.
TEST_F(KeyboardTest, FocusFramesGoOverTheFlagsNotIntoTheirPictures) {
  Start();
  for (Image* image : {Main().Image1, Main().Image2, Main().Image4}) {
    const QImage picture = image->Picture();
    // Both grabs are brought to one format without alpha, so that the comparison below is about
    // visible colours alone.
    const QImage unfocused = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TabInto(*image);
    const QImage focused = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The stored picture must be unchanged while the grab differs, which together place the frame
    // in the painting of the control and not in its image.
    EXPECT_EQ(image->Picture(), picture) << image->objectName().toStdString();
    EXPECT_NE(focused, unfocused) << image->objectName().toStdString();
  }
}

TEST_F(KeyboardTest, FocusFramesShowOnTheAddedPanelsAndTheFocusCell) {
  Start();
  for (QWidget* control : std::vector<QWidget*>{Main().Panel7, Main().Panel9}) {
    const QImage unfocused = control->grab().toImage();
    TabInto(*control);
    EXPECT_NE(control->grab().toImage(), unfocused) << control->objectName().toStdString();
  }
  StringGrid& grid = *Main().StringGrid3;
  // CellRect is relative to the grid's client area and grab() to the whole widget, hence the shift
  // by ClientOrigin(). Grabbing this one cell keeps a change elsewhere in the grid from passing as
  // its focus frame.
  const QRect cell = grid.CellRect({1, 0}).translated(grid.ClientOrigin());
  const QImage unfocused = grid.grab(cell).toImage();
  TabInto(grid);
  EXPECT_NE(grid.grab(cell).toImage(), unfocused);
}

}  // namespace
}  // namespace dayvane::testing
