// SPDX-License-Identifier: GPL-3.0-or-later
// One path for every press: a mouse click, a key and a screen reader's Press action leave the
// windows in the same state, also with a year typed into the year box and not yet taken over.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "app/iabout.h"
#include "app/kalendar.h"
#include "app/year.h"
#include "app_fixture.h"

namespace dayvane::testing {
namespace {

// What a press may change, read after it.
struct PressOutcome {
  std::vector<std::string> errors;
  std::string yearBox;
  std::int32_t curYear;
  int dayNumbers;  // day cells that hold a number
  std::optional<std::int32_t> memoYear;
  std::string memoYearLine;  // Label7
  Lang lang;
  bool informationShown;
  std::string informationHeading;
  bool keypadShown;
  friend bool operator==(const PressOutcome&, const PressOutcome&) = default;
  friend void PrintTo(const PressOutcome& o, std::ostream* out) {
    *out << "{errors [";
    for (const std::string& error : o.errors) *out << '"' << error << "\" ";
    *out << "], box \"" << o.yearBox << "\", year " << o.curYear << ", days " << o.dayNumbers
         << ", memo " << (o.memoYear ? std::to_string(*o.memoYear) : "none") << " \""
         << o.memoYearLine << "\", lang " << static_cast<int>(o.lang) << ", information "
         << o.informationShown << " \"" << o.informationHeading << "\", keypad " << o.keypadShown
         << "}";
  }
};

// Where the keyboard focus is when the press comes.
enum class FocusAt {
  YearBox,  // the year was typed and the box not left
  Control,  // the control has the focus; the box holds a year it was given without leaving it
};

enum class Path { Mouse, Space, Enter, Bus };

struct PressRow {
  const char* name;
  const char* control;  // object name in the main window
  FocusAt focus;
  const char* year;
  PressOutcome outcome;
};

const char* const kNotANumber = "'abc' is not a valid floating point value";

// Tuesday 15 June 2004 is shown and selected; nothing is memorized.
const std::vector<PressRow> kRows{
    {"MemorizeButtonTakesTheTypedYear",
     "Button1",
     FocusAt::YearBox,
     "1990",
     {{}, "1990", 1990, 30, 1990, "year: 1990", kEnglish, false, "", false}},
    {"MemorizeButtonAbandonedOnAFailedExit",
     "Button1",
     FocusAt::YearBox,
     "abc",
     {{kNotANumber}, "abc", 2004, 0, std::nullopt, "year: ", kEnglish, false, "", false}},
    {"MemorizeButtonWithTheFocus",
     "Button1",
     FocusAt::Control,
     "1990",
     {{}, "1990", 2004, 30, 2004, "year: 1990", kEnglish, false, "", false}},
    {"MemorizeButtonWithTheFocusAndAnUnreadableYear",
     "Button1",
     FocusAt::Control,
     "abc",
     {{}, "abc", 2004, 30, 2004, "year: abc", kEnglish, false, "", false}},
    {"AboutYearTakesTheTypedYear",
     "Button3",
     FocusAt::YearBox,
     "1990",
     {{}, "1990", 1990, 30, std::nullopt, "year: ", kEnglish, true, "1990 year is:", false}},
    {"AboutYearAbandonedOnAFailedExit",
     "Button3",
     FocusAt::YearBox,
     "abc",
     {{kNotANumber}, "abc", 2004, 0, std::nullopt, "year: ", kEnglish, false, "", false}},
    {"AboutYearWithTheFocus",
     "Button3",
     FocusAt::Control,
     "1990",
     {{}, "1990", 2004, 30, std::nullopt, "year: ", kEnglish, true, "1990 year is:", false}},
    {"AboutYearWithTheFocusFailsOnTheYear",
     "Button3",
     FocusAt::Control,
     "abc",
     {{kNotANumber}, "abc", 2004, 30, std::nullopt, "year: ", kEnglish, true, "", false}},
    {"AboutAuthorTakesTheTypedYear",
     "Button4",
     FocusAt::YearBox,
     "1990",
     {{}, "1990", 1990, 30, std::nullopt, "year: ", kEnglish, true, "About program:", false}},
    {"AboutAuthorAbandonedOnAFailedExit",
     "Button4",
     FocusAt::YearBox,
     "abc",
     {{kNotANumber}, "abc", 2004, 0, std::nullopt, "year: ", kEnglish, false, "", false}},
    {"AboutAuthorWithTheFocus",
     "Button4",
     FocusAt::Control,
     "abc",
     {{}, "abc", 2004, 30, std::nullopt, "year: ", kEnglish, true, "About program:", false}},
    // Panels and flags take no focus from a press: the year box is not left.
    {"MemorizePanelLeavesTheTypedYear",
     "Panel7",
     FocusAt::YearBox,
     "1990",
     {{}, "1990", 2004, 30, 2004, "year: 1990", kEnglish, false, "", false}},
    {"MemorizePanelLeavesAnUnreadableYear",
     "Panel7",
     FocusAt::YearBox,
     "abc",
     {{}, "abc", 2004, 30, 2004, "year: abc", kEnglish, false, "", false}},
    {"MemorizePanelWithTheFocus",
     "Panel7",
     FocusAt::Control,
     "1990",
     {{}, "1990", 2004, 30, 2004, "year: 1990", kEnglish, false, "", false}},
    {"TodayOverATypedYear",
     "Panel9",
     FocusAt::YearBox,
     "1990",
     {{}, "2004", 2004, 30, std::nullopt, "year: ", kEnglish, false, "", false}},
    {"TodayOverAnUnreadableYear",
     "Panel9",
     FocusAt::YearBox,
     "abc",
     {{}, "2004", 2004, 30, std::nullopt, "year: ", kEnglish, false, "", false}},
    {"TodayWithTheFocus",
     "Panel9",
     FocusAt::Control,
     "abc",
     {{}, "2004", 2004, 30, std::nullopt, "year: ", kEnglish, false, "", false}},
    {"RussianFlagLeavesTheTypedYear",
     "Image1",
     FocusAt::YearBox,
     "1990",
     {{}, "1990", 2004, 30, std::nullopt, "год: ", kRussian, false, "", false}},
    {"RussianFlagLeavesAnUnreadableYear",
     "Image1",
     FocusAt::YearBox,
     "abc",
     {{}, "abc", 2004, 30, std::nullopt, "год: ", kRussian, false, "", false}},
    {"RussianFlagWithTheFocus",
     "Image1",
     FocusAt::Control,
     "abc",
     {{}, "abc", 2004, 30, std::nullopt, "год: ", kRussian, false, "", false}},
    {"EnglishFlagLeavesAnUnreadableYear",
     "Image2",
     FocusAt::YearBox,
     "abc",
     {{}, "abc", 2004, 30, std::nullopt, "year: ", kEnglish, false, "", false}},
    {"EnglishFlagWithTheFocus",
     "Image2",
     FocusAt::Control,
     "1990",
     {{}, "1990", 2004, 30, std::nullopt, "year: ", kEnglish, false, "", false}},
    {"KeypadButtonLeavesAnUnreadableYear",
     "Image4",
     FocusAt::YearBox,
     "abc",
     {{}, "abc", 2004, 30, std::nullopt, "year: ", kEnglish, false, "", true}},
    {"KeypadButtonWithTheFocus",
     "Image4",
     FocusAt::Control,
     "1990",
     {{}, "1990", 2004, 30, std::nullopt, "year: ", kEnglish, false, "", true}},
};

struct PressCase {
  PressRow row;
  Path path;
  friend void PrintTo(const PressCase& c, std::ostream* out) { *out << c.row.name; }
};

const char* PathName(Path path) {
  switch (path) {
    case Path::Mouse:
      return "Mouse";
    case Path::Space:
      return "Space";
    case Path::Enter:
      return "Enter";
    case Path::Bus:
      return "Bus";
  }
  return "";
}

// The mouse and the bus press from anywhere; a key reaches only the control with the focus.
std::vector<PressCase> Cases() {
  std::vector<PressCase> cases;
  for (const PressRow& row : kRows) {
    cases.push_back({row, Path::Mouse});
    cases.push_back({row, Path::Bus});
    if (row.focus == FocusAt::Control) {
      cases.push_back({row, Path::Space});
      cases.push_back({row, Path::Enter});
    }
  }
  return cases;
}

class PressPathTest : public ProgramTest {
 protected:
  QWidget& Control(const char* name) {
    auto* control = Main().findChild<QWidget*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }

  void Press(QWidget& control, Path path) {
    switch (path) {
      case Path::Mouse:
        Click(control);
        break;
      case Path::Space:
        QTest::keyClick(&control, Qt::Key_Space);
        break;
      case Path::Enter:
        QTest::keyClick(&control, Qt::Key_Return);
        break;
      case Path::Bus: {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&control);
        ASSERT_NE(reader, nullptr);
        ASSERT_NE(reader->actionInterface(), nullptr);
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // A push button's Press shows the button down for a moment, then lets it up and clicks
        // in the same event: once it is up, the click has run.
        if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
          ASSERT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }, 5000));
        }
        break;
      }
    }
    QApplication::processEvents();
  }

  PressOutcome Outcome() {
    return {errors_.messages,
            Main().Edit1->Text(),
            State().curYear,
            CountDayNumbers(),
            State().memo ? std::optional<std::int32_t>(State().memo->year) : std::nullopt,
            Main().Label7->Caption(),
            State().lang,
            Information().isVisible(),
            Information().Label1->Caption(),
            Keypad().isVisible()};
  }
};

class PressParityTest : public PressPathTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressParityTest, EveryPathLeavesTheSameState) {
  const PressCase& c = GetParam();
  Start();
  Information().Label1->SetCaption("");
  QWidget& control = Control(c.row.control);
  if (c.row.focus == FocusAt::YearBox) {
    TypeYear(c.row.year);
  } else {
    control.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &control);
    Main().Edit1->SetText(c.row.year);
  }
  ASSERT_TRUE(errors_.messages.empty());
  Press(control, c.path);
  EXPECT_EQ(Outcome(), c.row.outcome);
}

INSTANTIATE_TEST_SUITE_P(Controls, PressParityTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PressCase>& info) {
                           return std::string(info.param.row.name) + "By" +
                                  PathName(info.param.path);
                         });

// A grid cell has no Press action that could take a path of its own: a cell is pressed from the
// keyboard (Enter or Space on the focus cell), which takes the mouse's path.
TEST_F(PressPathTest, GridCellsOfferNoPressOfTheirOwn) {
  Start();
  for (StringGrid* grid : {Main().StringGrid1, Main().StringGrid2, Main().StringGrid3}) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->childCount(), 0);
    for (int index = 0; index < table->childCount(); ++index) {
      QAccessibleActionInterface* actions = table->child(index)->actionInterface();
      EXPECT_TRUE(actions == nullptr || actions->actionNames().isEmpty())
          << grid->objectName().toStdString() << " " << index;
    }
  }
}

}  // namespace
}  // namespace dayvane::testing
