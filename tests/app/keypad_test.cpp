// SPDX-License-Identifier: GPL-3.0-or-later
// The year keypad: its layout, its keys, OK and Cancel, and what its activation resets.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "app_fixture.h"
#include "modal_box_watchdog.h"
#include "support/window_activation.h"

namespace dayvane::testing {
namespace {

// Drives the running program through its own windows: a test calls Start, opens the keypad with
// OpenKeypad, clicks keys, and then reads the keypad's box, the main window's box, State() and the
// messages gathered in errors_. Opening and activating matter as much as the keys, because the
// keypad resets itself when it becomes active, so text must go into the box after OpenKeypad. The
// ASSERT_ checks in the void helpers end only the helper; the calling test runs on after such a
// failure.
class KeypadTest : public ProgramTest {
 protected:
  // Waits until the window is the program's active window, as the window system reports it.
  static bool BecomesActive(QWidget& window) {
    // qWaitFor keeps processing events until the condition holds or its default timeout passes. A
    // timeout gives false rather than a failure, so callers must assert the result.
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
  }

  // The user clicks the keypad button beside the year box; the keypad opens and becomes active.
  void OpenKeypad() {
    // Visibility is checked straight after the click, so the click itself has to show the window.
    // The activation may arrive later as an event and is therefore waited for.
    Click(*Main().Image4);
    ASSERT_TRUE(Keypad().isVisible());
    ASSERT_TRUE(BecomesActive(Keypad()));
  }

  // Activation through the window system, as a click into a window of the program gives it.
  void Activate(QWidget& window) {
    // activateWindow only asks for the activation; returning before it has arrived would let the
    // next step act on the old active window.
    window.activateWindow();
    ASSERT_TRUE(BecomesActive(window));
  }

  // The window system makes the window active: what the platform reports reaches the program
  // through this call. Used where the offscreen platform, which keeps a hidden window as its
  // focus window, would report nothing for a window shown again.
  static void WindowSystemActivates(QWidget& window) {
    // The qualifier is needed: inside the class the bare name finds this member, which takes a
    // reference, and hides the namespace function that takes a pointer.
    testing::WindowSystemActivates(&window);
    // No wait here, unlike BecomesActive: the activation must be in effect as soon as the call
    // returns.
    ASSERT_EQ(QApplication::activeWindow(), &window);
  }

  // The program loses the activation to another program and gets it back on the same window.
  void LeaveTheProgramAndComeBack() {
    // Remembered first, because activeWindow() is null once the program has lost the activation
    // and could no longer tell where to return.
    QWidget* window = QApplication::activeWindow();
    ASSERT_NE(window, nullptr);
    // A null window means that no window of the program is active, which the next check confirms.
    testing::WindowSystemActivates(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    WindowSystemActivates(*window);
  }

  // Looks a key up by its object name among all descendants of the keypad. The name must exist:
  // ASSERT_ needs a function returning void, so the check here only reports a wrong name and does
  // not stop the test.
  Button& Key(const std::string& name) {
    auto* key = Keypad().findChild<Button*>(QString::fromStdString(name));
    EXPECT_NE(key, nullptr) << name;
    return *key;
  }

  // Real clicks on the keys, named by their designer names.
  void ClickKeys(const std::vector<std::string>& names) {
    // Clicks follow the order of the list and a repeated name is clicked again: Button1, Button9,
    // Button9, Button5 enters 1995.
    for (const std::string& name : names) Click(Key(name));
  }

  std::string KeypadText() { return Keypad().Edit1->Text(); }
};

// ---------------------------------------------------------------------------------------------
// Layout

TEST_F(KeypadTest, WindowIsCreatedHiddenWithItsTitleAndClientArea) {
  // The keypad can be inspected right after Start, without being opened.
  Start();
  EXPECT_FALSE(Keypad().isVisible());
  EXPECT_EQ(Keypad().Caption(), "Year");
  EXPECT_EQ(Keypad().objectName(), "Form5");
  EXPECT_EQ(Keypad().width(), 182);
  EXPECT_EQ(Keypad().height(), 298);
  EXPECT_EQ(KeypadText(), "");
  // A placeholder that stands until the keypad is first shown; from then on the label holds the
  // prompt in the current language.
  EXPECT_EQ(Keypad().Label1->Caption(), "...");
  EXPECT_EQ(Keypad().Label1->parentWidget(), Keypad().Panel1);
  // Relative to Panel1, not to the window: with the panel at (9, 11), the label starts at (18, 28)
  // in the keypad.
  EXPECT_EQ(Keypad().Label1->pos(), QPoint(9, 17));
}

// Stands for weight and size together: Regular is 8 points, Bold is 8 points bold, LargeBold is 14
// points bold.
enum class KeyFont { Regular, Bold, LargeBold };

struct KeypadControlPlace {
  const char* name;
  // GoogleTest finds this function through the argument's type and prints the case by name in its
  // messages, instead of dumping the bytes of the struct.
  friend void PrintTo(const KeypadControlPlace& c, std::ostream* out) { *out << c.name; }
  QRect geometry;
  const char* caption;  // nullptr for controls without one
  // Read only for controls with a caption; the test returns before the font checks for the others,
  // so their value has no effect.
  KeyFont font;
};

// The leading :: is required. Within dayvane::testing a plain testing names this project's
// namespace, not GoogleTest's.
class KeypadControlTest : public KeypadTest,
                          public ::testing::WithParamInterface<KeypadControlPlace> {};

TEST_P(KeypadControlTest, ControlHasItsPlaceCaptionAndFont) {
  const KeypadControlPlace& c = GetParam();
  Start();
  auto* control = Keypad().findChild<QWidget*>(c.name);
  ASSERT_NE(control, nullptr);
  // The keys are children of the window itself, even where they lie over a panel, so every
  // rectangle in the table is in window coordinates.
  EXPECT_EQ(control->parentWidget(), &Keypad());
  EXPECT_EQ(control->geometry(), c.geometry);
  // The group box, the panels and the edit box end here, since the cast to QPushButton below is
  // meant for keys alone.
  if (c.caption == nullptr) return;
  auto* key = qobject_cast<QPushButton*>(control);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->text().toStdString(), c.caption);
  EXPECT_EQ(key->font().bold(), c.font != KeyFont::Regular);
  EXPECT_EQ(key->font().pointSize(), c.font == KeyFont::LargeBold ? 14 : 8);
  // In a Qt dialog, Enter presses a default or auto-default button. With both flags off, Enter
  // cannot trigger a key by that route.
  EXPECT_FALSE(key->isDefault());
  EXPECT_FALSE(key->autoDefault());
}

// Rectangles are x, y, width, height. The control name doubles as the test name, so it has to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Controls, KeypadControlTest,
    ::testing::Values(
        KeypadControlPlace{"GroupBox1", QRect(6, 3, 171, 218), nullptr, KeyFont::Regular},
        KeypadControlPlace{"Panel2", QRect(9, 53, 165, 165), nullptr, KeyFont::Regular},
        KeypadControlPlace{"Panel1", QRect(9, 11, 165, 42), nullptr, KeyFont::Regular},
        KeypadControlPlace{"Edit1", QRect(88, 22, 78, 21), nullptr, KeyFont::Regular},
        KeypadControlPlace{"Button1", QRect(59, 64, 32, 32), "1", KeyFont::Bold},
        KeypadControlPlace{"Button2", QRect(96, 64, 32, 31), "2", KeyFont::Bold},
        KeypadControlPlace{"Button3", QRect(134, 64, 32, 31), "3", KeyFont::Bold},
        KeypadControlPlace{"Button4", QRect(59, 101, 32, 32), "4", KeyFont::Bold},
        KeypadControlPlace{"Button5", QRect(96, 101, 32, 32), "5", KeyFont::Bold},
        KeypadControlPlace{"Button6", QRect(134, 101, 32, 32), "6", KeyFont::Bold},
        KeypadControlPlace{"Button7", QRect(59, 138, 32, 32), "7", KeyFont::Bold},
        KeypadControlPlace{"Button8", QRect(96, 138, 32, 32), "8", KeyFont::Bold},
        KeypadControlPlace{"Button9", QRect(134, 138, 32, 32), "9", KeyFont::Bold},
        KeypadControlPlace{"Button10", QRect(59, 176, 108, 32), "0", KeyFont::Bold},
        KeypadControlPlace{"Button11", QRect(17, 64, 33, 69), "C", KeyFont::LargeBold},
        KeypadControlPlace{"Button12", QRect(17, 176, 33, 32), "+/-", KeyFont::LargeBold},
        KeypadControlPlace{"Button13", QRect(17, 138, 33, 32), "<", KeyFont::LargeBold},
        KeypadControlPlace{"Button14", QRect(45, 231, 97, 25), "OK", KeyFont::Regular},
        KeypadControlPlace{"Button15", QRect(45, 263, 97, 25), "Cancel", KeyFont::Regular}),
    [](const ::testing::TestParamInfo<KeypadControlPlace>& info) { return info.param.name; });

// Keys, box and panels are siblings that overlap, so the stacking order alone decides which one
// gets a press. The centre of Button5, (111, 116), also lies inside Panel2, which covers x 9 to
// 173 and y 53 to 217.
TEST_F(KeypadTest, KeysStandAboveTheirBackgroundsAndTheBoxAboveTheEntryPanel) {
  Start();
  // A press in the middle of a key or of the box reaches that control, not a panel beneath.
  EXPECT_EQ(Keypad().childAt(Keypad().Button5->geometry().center()), Keypad().Button5);
  EXPECT_EQ(Keypad().childAt(Keypad().Button11->geometry().center()), Keypad().Button11);
  EXPECT_EQ(Keypad().childAt(Keypad().Edit1->geometry().center()), Keypad().Edit1);
}

TEST_F(KeypadTest, TabRunsFromTheBoxThroughTheKeysToOkAndCancel) {
  Start();
  OpenKeypad();
  // The expected order counts from the box, so the walk must start there.
  ASSERT_EQ(QApplication::focusWidget(), Keypad().Edit1);
  std::vector<std::string> order;
  // Fifteen steps reach the fifteen buttons; the sixteenth shows that the order wraps round to the
  // box.
  for (int step = 0; step < 16; ++step) {
    // Sent to whichever control has the focus now, so each step goes on from where the last one
    // arrived.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Button1", "Button2", "Button3", "Button4", "Button5",
                                             "Button6", "Button7", "Button8", "Button9", "Button10",
                                             "Button11", "Button12", "Button13", "Button14",
                                             "Button15", "Edit1"}));
}

// ---------------------------------------------------------------------------------------------
// Keys

struct KeySequenceCase {
  const char* name;
  friend void PrintTo(const KeySequenceCase& c, std::ostream* out) { *out << c.name; }
  const char* textBefore;  // typed into the box on the keyboard
  // Object names, clicked from first to last.
  std::vector<std::string> keys;
  const char* textAfter;
  // Has a default so that only the case with a comma separator needs to state it.
  char decimalSeparator = '.';
};

class KeySequenceTest : public KeypadTest, public ::testing::WithParamInterface<KeySequenceCase> {};

TEST_P(KeySequenceTest, KeysChangeTheText) {
  const KeySequenceCase& c = GetParam();
  // The separator is handed over at the start of the program, before the keypad is used.
  Start(kMidJune2004, c.decimalSeparator);
  OpenKeypad();
  // Must follow OpenKeypad: becoming active empties the box, and a text set earlier would be lost.
  Keypad().Edit1->SetText(c.textBefore);
  ClickKeys(c.keys);
  EXPECT_EQ(KeypadText(), c.textAfter);
  EXPECT_TRUE(errors_.messages.empty());
  EXPECT_TRUE(Keypad().isVisible());
  EXPECT_EQ(Main().Edit1->Text(), "2004");  // nothing reaches the main window before OK
}

// The sign cases show the text being read as a number and written afresh, not just given a minus:
// "007" becomes "-7" and "1e3" becomes "-1000". At most fifteen significant digits survive, so
// 12345678901234567 is cut after ...345 and rounded up by the following 6 to -1.23456789012346E16.
// Backspace works on the text, but never leaves a minus alone: "-12" gives "-1", and "-1" gives an
// empty box. In the long sequence 1995 turns into -1995, and two backspaces leave -19.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeySequenceTest,
    ::testing::Values(
        KeySequenceCase{"EveryDigitKey",
                        "",
                        {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6",
                         "Button7", "Button8", "Button9", "Button10"},
                        "1234567890"},
        KeySequenceCase{"DigitsAreAppendedWhateverTheTextHolds", "abc", {"Button1"}, "abc1"},
        KeySequenceCase{"DigitsAfterADecimalPoint", "20.", {"Button10", "Button4"}, "20.04"},
        KeySequenceCase{"SignOnAnEmptyBoxDoesNothing", "", {"Button12"}, ""},
        KeySequenceCase{"SignNegates", "12", {"Button12"}, "-12"},
        KeySequenceCase{"SignTurnsANegativeTextPositive", "-12", {"Button12"}, "12"},
        KeySequenceCase{"SignDropsLeadingZeros", "007", {"Button12"}, "-7"},
        KeySequenceCase{"SignOnZeroGivesZero", "0", {"Button12"}, "0"},
        KeySequenceCase{"SignOnMinusZeroGivesZero", "-0", {"Button12"}, "0"},
        KeySequenceCase{"SignTwiceGivesTheNumberBack", "1995", {"Button12", "Button12"}, "1995"},
        KeySequenceCase{"SignOnAFraction", "2004.5", {"Button12"}, "-2004.5"},
        KeySequenceCase{"SignWithTheLocaleSeparator", "2004,5", {"Button12"}, "-2004,5", ','},
        KeySequenceCase{"SignOnAnExponent", "1e3", {"Button12"}, "-1000"},
        KeySequenceCase{"SignOnBlanksAroundANumber", " 12 ", {"Button12"}, "-12"},
        KeySequenceCase{"SignRoundsSeventeenDigitsToFifteen",
                        "12345678901234567",
                        {"Button12"},
                        "-1.23456789012346E16"},
        KeySequenceCase{
            "SignRoundsTwentyDigitsToFifteen", "-99999999999999999999", {"Button12"}, "1E20"},
        KeySequenceCase{"SignRoundsAFractionToFifteenDigits",
                        "0.12345678901234567",
                        {"Button12"},
                        "-0.123456789012346"},
        KeySequenceCase{
            "SignKeepsFifteenDigitsAsTheyAre", "123456789012345", {"Button12"}, "-123456789012345"},
        KeySequenceCase{"BackSpaceOnAnEmptyBoxDoesNothing", "", {"Button13"}, ""},
        KeySequenceCase{"BackSpaceOnOneDigitEmptiesTheBox", "7", {"Button13"}, ""},
        KeySequenceCase{"BackSpaceRemovesTheLastDigit", "-12", {"Button13"}, "-1"},
        KeySequenceCase{"BackSpaceRemovesALoneMinusToo", "-1", {"Button13"}, ""},
        KeySequenceCase{"BackSpaceRemovesAWholeCyrillicLetter", "12й", {"Button13"}, "12"},
        KeySequenceCase{
            "KeyedYearThenSignThenTwoBackSpaces",
            "",
            {"Button1", "Button9", "Button9", "Button5", "Button12", "Button13", "Button13"},
            "-19"},
        KeySequenceCase{"ClearEmptiesANumber", "-1995", {"Button11"}, ""},
        KeySequenceCase{"ClearEmptiesAnyText", "abc", {"Button11"}, ""},
        KeySequenceCase{"ClearOnAnEmptyBox", "", {"Button11"}, ""}),
    [](const ::testing::TestParamInfo<KeySequenceCase>& info) { return info.param.name; });

struct SignFailureCase {
  const char* name;
  friend void PrintTo(const SignFailureCase& c, std::ostream* out) { *out << c.name; }
  const char* text;
};

class SignFailureTest : public KeypadTest, public ::testing::WithParamInterface<SignFailureCase> {};

// A failed conversion must report exactly one message, quoting the text as it stood, and must not
// touch the box or hide the keypad.
TEST_P(SignFailureTest, SignOnATypedTextThatIsNoNumberFailsAndKeepsTheText) {
  const SignFailureCase& c = GetParam();
  Start();
  OpenKeypad();
  Keypad().Edit1->SetText(c.text);
  Click(*Keypad().Button12);
  EXPECT_EQ(errors_.messages, std::vector<std::string>{"'" + std::string(c.text) +
                                                       "' is not a valid floating point value"});
  EXPECT_EQ(KeypadText(), c.text);
  EXPECT_TRUE(Keypad().isVisible());
}

// "2004,5" fails here because the program starts with its default separator; the same text is
// negated without error in the key sequences, where the comma is the separator.
INSTANTIATE_TEST_SUITE_P(
    Texts, SignFailureTest,
    ::testing::Values(SignFailureCase{"LoneMinus", "-"}, SignFailureCase{"Letters", "abc"},
                      SignFailureCase{"TwoPoints", "1.2.3"},
                      SignFailureCase{"CommaWhereThePointIsTheSeparator", "2004,5"}),
    [](const ::testing::TestParamInfo<SignFailureCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// OK and Cancel

TEST_F(KeypadTest, OkWithAnEmptyBoxOnlyHidesTheKeypad) {
  Start();
  // Taken before the keypad opens, so the later comparison covers the opening as well as the OK
  // click.
  const auto page = DayNumbers();
  OpenKeypad();
  Click(*Keypad().Button14);
  EXPECT_FALSE(Keypad().isVisible());
  EXPECT_EQ(Main().Edit1->Text(), "2004");
  EXPECT_EQ(State().curYear, 2004);
  EXPECT_EQ(DayNumbers(), page);
  EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(KeypadTest, OkHandsAKeyedYearToTheMainWindowWhichShowsTheSameMonthInIt) {
  Start();
  OpenKeypad();
  ClickKeys({"Button1", "Button9", "Button9", "Button5"});
  Click(*Keypad().Button14);
  EXPECT_FALSE(Keypad().isVisible());
  EXPECT_TRUE(errors_.messages.empty());
  EXPECT_EQ(Main().Edit1->Text(), "1995");
  EXPECT_EQ(State().curYear, 1995);
  // Only the year changes; the month is still the one the program started with.
  EXPECT_EQ(State().curMonth, 6);
  EXPECT_EQ(Main().Label2->Caption(), "June");
  // The first index is the week row and the second the weekday, counted from Monday as 0: Thursday
  // is 3 and Friday is 4. The month begins in row 1, and the 30th falls in row 5.
  EXPECT_EQ(Main().StringGrid1->Cell(1, 3), "1");   // 1 June 1995 was a Thursday
  EXPECT_EQ(Main().StringGrid1->Cell(5, 4), "30");  // and 30 June a Friday
  // Together with the two corner cells this shows that no day of the previous page is left over.
  EXPECT_EQ(CountDayNumbers(), 30);
  EXPECT_EQ(KeypadText(), "1995");  // kept until the keypad next becomes active
}

TEST_F(KeypadTest, OkWithATextThatIsNoYearLeavesItInTheMainWindowsBox) {
  Start();
  OpenKeypad();
  Keypad().Edit1->SetText("-");
  Click(*Keypad().Button14);
  EXPECT_FALSE(Keypad().isVisible());  // hidden before the failure
  EXPECT_EQ(errors_.messages, std::vector<std::string>{"'-' is not a valid floating point value"});
  // The text reaches the main window's box before it is converted, so the failure leaves "-" there
  // while the year in State() stays 2004.
  EXPECT_EQ(Main().Edit1->Text(), "-");
  EXPECT_EQ(State().curYear, 2004);
}

TEST_F(KeypadTest, CancelOnlyHidesTheKeypad) {
  Start();
  const auto page = DayNumbers();
  OpenKeypad();
  ClickKeys({"Button1", "Button9", "Button9", "Button5"});
  Click(*Keypad().Button15);
  EXPECT_FALSE(Keypad().isVisible());
  EXPECT_EQ(Main().Edit1->Text(), "2004");
  EXPECT_EQ(DayNumbers(), page);
  // Cancel does not empty the box; that happens when the keypad next comes back.
  EXPECT_EQ(KeypadText(), "1995");
  EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(KeypadTest, EnterAndEscapeTriggerNeitherOkNorCancel) {
  Start();
  OpenKeypad();
  QTest::keyClicks(Keypad().Edit1, "1995");
  // Qt has separate codes for the main Enter key (Key_Return) and the one on the numeric pad
  // (Key_Enter), so both are pressed.
  QTest::keyClick(Keypad().Edit1, Qt::Key_Return);
  QTest::keyClick(Keypad().Edit1, Qt::Key_Enter);
  QTest::keyClick(Keypad().Edit1, Qt::Key_Escape);
  EXPECT_TRUE(Keypad().isVisible());
  EXPECT_EQ(KeypadText(), "1995");
  EXPECT_EQ(Main().Edit1->Text(), "2004");
}

TEST_F(KeypadTest, ClosingOnlyHides) {
  Start();
  OpenKeypad();
  // True means the window accepted the close. It has to be hidden and not destroyed, because the
  // same keypad is opened again below.
  EXPECT_TRUE(Keypad().close());
  EXPECT_FALSE(Keypad().isVisible());
  EXPECT_TRUE(Main().isVisible());
  Activate(Main());
  OpenKeypad();
  EXPECT_TRUE(Keypad().isVisible());
}

// ---------------------------------------------------------------------------------------------
// Showing and activation

TEST_F(KeypadTest, KeypadButtonShowsTheKeypadWithoutModality) {
  Start();
  OpenKeypad();
  EXPECT_FALSE(Keypad().isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // With the keypad still open, the main window must take the activation and a click on a month; a
  // modal keypad would block both.
  Activate(Main());
  PressMonth(3, 0);
  EXPECT_EQ(State().curMonth, 3);
  EXPECT_TRUE(Keypad().isVisible());
}

TEST_F(KeypadTest, KeypadButtonLeavesAnOpenKeypadAsItIs) {
  Start();
  OpenKeypad();
  // Position and text are set to values of the test's own, so that a second showing which placed
  // or reset the keypad would be noticed.
  Keypad().move(300, 200);
  const QPoint placed = Keypad().pos();
  Keypad().Edit1->SetText("12");
  Activate(Main());
  Click(*Main().Image4);
  // Lets a pending activation arrive first; without this the check below could pass merely because
  // it ran too early.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &Main());  // not brought to the front
  EXPECT_EQ(Keypad().pos(), placed);
  EXPECT_EQ(KeypadText(), "12");
}

// Every way the keypad comes back to the user empties its box.
enum class Return {
  ActivatedFromTheMainWindow,
  ActivatedFromTheInformationWindow,
  ShownAfterCancel,
  // Hidden while active and shown again with no other window of the program active in between
  // (no window manager hands the activation to the main window): showing counts as becoming
  // active all the same.
  ShownAgainWithNoWindowActiveInBetween,
  ShownAfterOk,
};

struct ReturnCase {
  const char* name;
  friend void PrintTo(const ReturnCase& c, std::ostream* out) { *out << c.name; }
  Return how;
};

class KeypadReturnTest : public KeypadTest, public ::testing::WithParamInterface<ReturnCase> {
 protected:
  // Expects the keypad open and active, takes it away from the user in the given way and brings it
  // back active. A failed ASSERT_ leaves only this function, and the test then checks whatever
  // state was reached.
  void ComeBack(Return how) {
    switch (how) {
      case Return::ActivatedFromTheMainWindow:
        Activate(Main());
        Activate(Keypad());
        break;
      case Return::ActivatedFromTheInformationWindow:
        Activate(Main());
        Click(*Main().Button4);
        // The information window must really have been active, otherwise this case would repeat
        // the one that comes from the main window.
        ASSERT_TRUE(BecomesActive(Information()));
        Activate(Keypad());
        break;
      case Return::ShownAfterCancel:
        Click(*Keypad().Button15);
        ASSERT_FALSE(Keypad().isVisible());
        // Gives the main window the activation in between, which is what sets this case apart from
        // the one that shows the keypad again directly.
        Activate(Main());
        OpenKeypad();
        break;
      case Return::ShownAgainWithNoWindowActiveInBetween:
        Click(*Keypad().Button15);
        ASSERT_FALSE(Keypad().isVisible());
        // Clicked directly and not through OpenKeypad, whose wait depends on the platform
        // reporting the activation by itself.
        Click(*Main().Image4);
        ASSERT_TRUE(Keypad().isVisible());
        WindowSystemActivates(Keypad());
        break;
      case Return::ShownAfterOk:
        Click(*Keypad().Button14);
        ASSERT_FALSE(Keypad().isVisible());
        Activate(Main());
        OpenKeypad();
        break;
    }
  }
};

TEST_P(KeypadReturnTest, BoxIsEmptied) {
  Start();
  OpenKeypad();
  ClickKeys({"Button1", "Button9", "Button9", "Button5"});
  // Without text in the box beforehand, finding it empty afterwards would prove nothing.
  ASSERT_EQ(KeypadText(), "1995");
  ComeBack(GetParam().how);
  EXPECT_EQ(KeypadText(), "");
}

TEST_P(KeypadReturnTest, TypingGoesIntoTheBox) {
  Start();
  OpenKeypad();
  ClickKeys({"Button1", "Button9", "Button9", "Button5"});
  ComeBack(GetParam().how);
  // The last clicks went to the keys, so coming back has to put the focus on the box for typing to
  // land there.
  ASSERT_EQ(QApplication::focusWidget(), Keypad().Edit1);
  QTest::keyClicks(QApplication::focusWidget(), "1999");
  // Also shows that the box was emptied first: otherwise the result would hold the old digits as
  // well.
  EXPECT_EQ(KeypadText(), "1999");
}

INSTANTIATE_TEST_SUITE_P(
    Returns, KeypadReturnTest,
    ::testing::Values(ReturnCase{"ActivatedFromTheMainWindow", Return::ActivatedFromTheMainWindow},
                      ReturnCase{"ActivatedFromTheInformationWindow",
                                 Return::ActivatedFromTheInformationWindow},
                      ReturnCase{"ShownAfterCancel", Return::ShownAfterCancel},
                      ReturnCase{"ShownAgainWithNoWindowActiveInBetween",
                                 Return::ShownAgainWithNoWindowActiveInBetween},
                      ReturnCase{"ShownAfterOk", Return::ShownAfterOk}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return info.param.name; });

TEST_F(KeypadTest, ReturnFromAnotherProgramKeepsTheBox) {
  Start();
  OpenKeypad();
  Keypad().Edit1->SetText("12");
  // No other window of the program is active in between, so unlike the cases of KeypadReturnTest
  // this must not count as coming back to the keypad.
  LeaveTheProgramAndComeBack();
  EXPECT_EQ(QApplication::activeWindow(), &Keypad());
  EXPECT_EQ(KeypadText(), "12");
}

// The error box of a failed key is no window of the program's own: closing it returns to the
// keypad with its text as the failure left it.
TEST_F(KeypadTest, ReturnFromAnErrorBoxKeepsTheBox) {
  Start();
  OpenKeypad();
  Keypad().Edit1->SetText("-");
  Click(*Keypad().Button12);
  ASSERT_EQ(errors_.messages.size(), 1u);
  // Named so that it lives to the end of the test and covers the whole time the box is up; an
  // unnamed temporary would be gone at once.
  const ExpectedModalBoxes expected;
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Dayvane"),
                  QString::fromStdString(errors_.messages.front()), QMessageBox::Ok);
  // show() returns immediately, whereas exec() would run its own event loop and hold the test
  // until the box was closed.
  box.show();
  Activate(box);
  box.close();
  // Asked for explicitly, so the test does not rely on a window manager passing the activation
  // back when the box closes.
  Activate(Keypad());
  EXPECT_EQ(KeypadText(), "-");
}

TEST_F(KeypadTest, ActivationTakesTheCurrentLanguage) {
  Start();
  OpenKeypad();
  EXPECT_EQ(Keypad().Label1->Caption(), "Insert year:");
  EXPECT_EQ(Keypad().Button15->Caption(), "Cancel");
  // The keypad must lose the activation first; activating a window that is already active is no
  // change and would not refresh its texts.
  Activate(Main());
  Click(*Main().Image1);
  EXPECT_EQ(Keypad().Label1->Caption(), "Insert year:");  // not before the next activation
  Activate(Keypad());
  EXPECT_EQ(Keypad().Label1->Caption(), "Введите год:");
  EXPECT_EQ(Keypad().Button15->Caption(), "Отмена");
  // The title and the OK caption are the same in both languages; only the prompt and Cancel are
  // translated.
  EXPECT_EQ(Keypad().Caption(), "Year");
  EXPECT_EQ(Keypad().Button14->Caption(), "OK");
  Activate(Main());
  Click(*Main().Image2);
  Activate(Keypad());
  EXPECT_EQ(Keypad().Label1->Caption(), "Insert year:");
  EXPECT_EQ(Keypad().Button15->Caption(), "Cancel");
}

TEST_F(KeypadTest, KeypadOpenedInRussianShowsTheRussianPromptAtOnce) {
  Start();
  // The language changes before the keypad has ever been shown, so the prompt goes from its
  // placeholder straight to Russian.
  Click(*Main().Image1);
  OpenKeypad();
  EXPECT_EQ(Keypad().Label1->Caption(), "Введите год:");
  EXPECT_EQ(Keypad().Button15->Caption(), "Отмена");
  EXPECT_EQ(Keypad().Caption(), "Year");
  EXPECT_EQ(Keypad().Button14->Caption(), "OK");
}

// A compositor may show the keypad without activating it: the click alone leaves the keypad in
// its activated state, and the activation that comes afterwards changes nothing of it.
TEST_F(KeypadTest, KeypadShownIsInItsActivatedStateBeforeAndAfterTheActivation) {
  Start();
  Click(*Main().Image1);
  // OpenKeypad would wait for the activation, and the state in between is what this test looks at.
  Click(*Main().Image4);
  ASSERT_TRUE(Keypad().isVisible());
  ASSERT_NE(QApplication::activeWindow(), &Keypad()) << "the activation has not come yet";
  // Collects the prompt, the Cancel caption and the box text first, at the fixed places 0 to 2
  // that are checked below, then the object name and accessible name of each child control.
  const auto shownState = [this] {
    std::vector<std::string> state{Keypad().Label1->Caption(), Keypad().Button15->Caption(),
                                   KeypadText()};
    for (QWidget* control : Keypad().findChildren<QWidget*>())
      state.push_back(control->objectName().toStdString() + ": " +
                      control->accessibleName().toStdString());
    return state;
  };
  const std::vector<std::string> beforeActivation = shownState();
  EXPECT_EQ(beforeActivation[0], "Введите год:");
  EXPECT_EQ(beforeActivation[1], "Отмена");
  EXPECT_EQ(beforeActivation[2], "");
  ASSERT_TRUE(BecomesActive(Keypad()));
  // Compares the full lists, so an activation that altered a single accessible name or refilled
  // the box would fail here.
  EXPECT_EQ(shownState(), beforeActivation);
}

}  // namespace
}  // namespace dayvane::testing
