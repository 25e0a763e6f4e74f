// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the windows, through Qt's accessibility interfaces.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QTest>

#include "accessible_reading.h"
#include "app/kalendar.h"
#include "app/year.h"
#include "app_fixture.h"
#include "support/window_activation.h"

namespace dayvane::testing {
namespace {

std::string Description(QAccessibleInterface& control) {
  return control.text(QAccessible::Description).toStdString();
}
std::vector<std::string> Actions(QAccessibleInterface& control) {
  std::vector<std::string> names;
  if (QAccessibleActionInterface* actions = control.actionInterface())
    for (const QString& action : actions->actionNames()) names.push_back(action.toStdString());
  return names;
}

struct ReadCase {
  const char* control;  // object name in the main window
  QAccessible::Role role;
  const char* english;  // name, then description
  const char* englishDescription;
  const char* russian;
  const char* russianDescription;
  bool press;  // has a Press action
};

const std::vector<ReadCase> kReadTable{
    {"Image1", QAccessible::Button, "SELECT RUSSIAN LANGUAGE", "", "ВЫБРАТЬ РУССКИЙ ЯЗЫК", "",
     true},
    {"Image2", QAccessible::Button, "SELECT ENGLISH LANGUAGE", "", "ВЫБРАТЬ АНГЛИЙСКИЙ ЯЗЫК", "",
     true},
    {"Image4", QAccessible::Button, "ENTER YEAR", "", "ВВЕДИТЕ ГОД", "", true},
    {"Panel9", QAccessible::Button, "INSERT CURRENT DATE", "", "ВВЕСТИ ТЕКУЩУЮ ДАТУ", "", true},
    {"Panel7", QAccessible::Button, "MEMORIZE", "MEMORIZE DATE", "Запомнить", "ЗАПОМНИТЬ ДАТУ",
     true},
    {"Button1", QAccessible::Button, "MEMORIZE DATE", "", "ЗАПОМНИТЬ ДАТУ", "", true},
    {"Edit1", QAccessible::EditableText, "Year:", "ENTER YEAR", "Год:", "ВВЕДИТЕ ГОД", false},
    {"StringGrid2", QAccessible::Table, "SELECT MONTH", "", "ВЫБЕРИТЕ МЕСЯЦ", "", false},
    {"StringGrid1", QAccessible::Table, "SELECT DAY", "", "ВЫБЕРИТЕ ДЕНЬ", "", false},
    {"StringGrid3", QAccessible::Table, "DIFFERENCE IN DATES", "", "РАССТОЯНИЕ МЕЖДУ ДАТАМИ", "",
     false},
    {"Button3", QAccessible::Button, "About Year", "INFORMATION ABOUT YEAR", "Об этом годе",
     "ИНФОРМАЦИЯ ОБ ЭТОМ ГОДЕ", true},
    {"Button4", QAccessible::Button, "About Author", "INFORMATION ABOUT AUTHOR", "Об авторе",
     "ОБ АВТОРЕ ПРОГРАММЫ", true},
    {"Label6", QAccessible::StaticText, "", "CURRENT DATE AND TIME", "", "ТЕКУЩАЯ ДАТА И ВРЕМЯ",
     false},
    {"Image3", QAccessible::StatusBar, "... ... ...", "", "", "", false},
};

class AccessibilityTest : public ProgramTest {
 protected:
  QAccessibleInterface& Read(const char* name) {
    auto* control = Main().findChild<QWidget*>(name);
    EXPECT_NE(control, nullptr) << name;
    return Interface(*control);
  }
};

TEST_F(AccessibilityTest, ControlsReadInEnglish) {
  Start();
  for (const ReadCase& c : kReadTable) {
    QAccessibleInterface& control = Read(c.control);
    EXPECT_EQ(control.role(), c.role) << c.control;
    if (std::string(c.control) != "Label6") {
      EXPECT_EQ(Name(control), c.english) << c.control;
    }
    EXPECT_EQ(Description(control), c.englishDescription) << c.control;
    const std::vector<std::string> actions = Actions(control);
    const bool presses = !actions.empty() && actions.front() == "Press";
    EXPECT_EQ(presses, c.press) << c.control;
  }
}

// The flag click clears the status line, so it reads empty; every other name follows at once.
TEST_F(AccessibilityTest, ControlsReadInRussianAfterTheFlagClick) {
  Start();
  Click(*Main().Image1);
  for (const ReadCase& c : kReadTable) {
    QAccessibleInterface& control = Read(c.control);
    if (std::string(c.control) != "Label6") {
      EXPECT_EQ(Name(control), c.russian) << c.control;
    }
    EXPECT_EQ(Description(control), c.russianDescription) << c.control;
  }
}

// A reader reads a panel button once, by its name, not once more by its caption.
TEST_F(AccessibilityTest, PanelButtonsHideTheirCaptionLabels) {
  Start();
  EXPECT_EQ(Interface(*Main().Panel7).childCount(), 0);
  EXPECT_EQ(Interface(*Main().Panel9).childCount(), 0);
  EXPECT_EQ(Interface(*Main().Panel5).childCount(), 1);
}

TEST_F(AccessibilityTest, TheYearBoxIsLabelledByItsCaption) {
  Start();
  QAccessibleInterface& box = Interface(*Main().Edit1);
  const auto labels = box.relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->object(), Main().Label1);
}

TEST_F(AccessibilityTest, PressActionsRunTheClicks) {
  Start();
  Interface(*Main().Image1).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(State().lang, kRussian);
  Interface(*Main().Panel7).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(State().memo.has_value());
  Interface(*Main().Image4).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(Keypad().isVisible());
}

TEST_F(AccessibilityTest, TheStatusLineReadsTheHintDrawnOnIt) {
  Start();
  MoveTo(*Main().Panel9);
  EXPECT_EQ(Name(Interface(*Main().Image3)), "INSERT CURRENT DATE");
  Click(*Main().Image2);
  EXPECT_EQ(Name(Interface(*Main().Image3)), "");
}

// Qt makes a new row header cell on each request and leaves it to the caller.
std::string RowHeaderOf(QAccessibleInterface& cell) {
  const QList<QAccessibleInterface*> headers = cell.tableCellInterface()->rowHeaderCells();
  const std::string name = headers.size() == 1 ? Name(*headers.front()) : "(no single header)";
  for (QAccessibleInterface* header : headers)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
  return name;
}

TEST_F(AccessibilityTest, TheDayGridsWeekdaysAreItsRowHeaders) {
  Start();  // June 2004: Tuesday 8 June in column 2, row 1
  QAccessibleTableInterface* table = Interface(*Main().StringGrid1).tableInterface();
  ASSERT_NE(table, nullptr);
  QAccessibleInterface* cell = table->cellAt(1, 2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(RowHeaderOf(*cell) + ", " + Name(*cell), "TU, 8");
  EXPECT_EQ(table->rowDescription(6), "SU");
  Click(*Main().Image1);
  EXPECT_EQ(RowHeaderOf(*table->cellAt(1, 2)), "ВТ");
  EXPECT_EQ(table->rowDescription(6), "ВС");
}

TEST_F(AccessibilityTest, TheKeypadsEditingKeysAreNamedInItsLanguage) {
  Start();
  Click(*Main().Image4);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Keypad()));
  EXPECT_EQ(Name(Interface(*Keypad().Button13)), "Back space");
  EXPECT_EQ(Name(Interface(*Keypad().Button12)), "Change sign");
  EXPECT_EQ(Name(Interface(*Keypad().Button11)), "Clear");
  Click(*Keypad().Button15);
  Click(*Main().Image1);
  Click(*Main().Image4);
  // The offscreen platform reports no activation for a window shown again: the window system's
  // part is played here.
  testing::WindowSystemActivates(&Keypad());
  EXPECT_EQ(Name(Interface(*Keypad().Button13)), "Стереть");
  EXPECT_EQ(Name(Interface(*Keypad().Button12)), "Сменить знак");
  EXPECT_EQ(Name(Interface(*Keypad().Button11)), "Очистить");
}

// ---------------------------------------------------------------------------------------------
// Events

struct SeenEvent {
  QAccessible::Event type;
  QObject* object;
  int child;
};
std::vector<SeenEvent>* seenEvents = nullptr;

void RecordEvent(QAccessibleEvent* event) {
  if (seenEvents != nullptr)
    seenEvents->push_back({event->type(), event->object(), event->child()});
}

// Events reach an update handler only while the platform's accessibility is on, as a screen
// reader turns it on.
class AccessibilityEventTest : public AccessibilityTest {
 protected:
  static QPlatformAccessibility& Platform() {
    return *QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  void SetUp() override {
    seenEvents = &events_;
    Platform().setActive(true);
    previous_ = QAccessible::installUpdateHandler(RecordEvent);
    ASSERT_TRUE(QAccessible::isActive());
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous_);
    Platform().setActive(false);
    seenEvents = nullptr;
    AccessibilityTest::TearDown();
  }
  int NameChanges(QObject* object, int child = -1) {
    int count = 0;
    for (const SeenEvent& event : events_)
      if (event.type == QAccessible::NameChanged && event.object == object && event.child == child)
        ++count;
    return count;
  }
  int ChildOf(StringGrid& grid, int column, int row) {
    QAccessibleInterface& table = Interface(grid);
    return table.indexOfChild(table.tableInterface()->cellAt(row, column));
  }

  std::vector<SeenEvent> events_;
  QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(AccessibilityEventTest, AChangedResultAndDatePanelAreTold) {
  Start();
  Click(*Main().Button1);
  events_.clear();
  PressDay(4, 1);  // 22 June: seven days on
  EXPECT_EQ(NameChanges(Main().StringGrid3, ChildOf(*Main().StringGrid3, 1, 0)), 1);
  EXPECT_EQ(NameChanges(Main().StringGrid3, ChildOf(*Main().StringGrid3, 1, 1)), 1);
  EXPECT_GE(NameChanges(Main().Label4), 1);
  // The month and year lines did not change.
  EXPECT_EQ(NameChanges(Main().Label5), 0);
}

// A screen reader may keep a cell's name until it is told of a new one (Orca 48 does): a blank
// day cell, whose text stays empty, is told by its name in the new language.
TEST_F(AccessibilityEventTest, ABlankDayCellIsToldByItsNameInTheNewLanguage) {
  Start();  // June 2004, its 1st a Tuesday: column 1, row 1
  StringGrid& days = *Main().StringGrid1;
  events_.clear();
  Click(*Main().Image1);
  EXPECT_EQ(NameChanges(&days, ChildOf(days, 1, 0)), 1);  // before the 1st
  EXPECT_EQ(NameChanges(&days, ChildOf(days, 6, 6)), 1);  // after the 30th
  EXPECT_EQ(NameChanges(&days, ChildOf(days, 1, 1)), 0);  // the 1st
  EXPECT_EQ(NameChanges(&days, ChildOf(days, 0, 1)), 1);  // "TU" is "ВТ" now
  EXPECT_EQ(NameChanges(Main().StringGrid3, ChildOf(*Main().StringGrid3, 1, 0)), 0);
}

TEST_F(AccessibilityEventTest, TheKeyboardCellIsToldAsTheFocusAndTheHighlightAsTheSelection) {
  Start();  // June: the month picker's cell (6, 0)
  StringGrid& picker = *Main().StringGrid2;
  picker.setFocus(Qt::TabFocusReason);
  events_.clear();
  QTest::keyClick(&picker, Qt::Key_Left);
  const int may = ChildOf(picker, 5, 0);
  auto told = [&](QAccessible::Event type) {
    for (const SeenEvent& event : events_)
      if (event.type == type && event.object == &picker && event.child == may) return true;
    return false;
  };
  EXPECT_TRUE(told(QAccessible::Focus));
  EXPECT_TRUE(told(QAccessible::Selection));
  QAccessibleInterface& table = Interface(picker);
  ASSERT_NE(table.focusChild(), nullptr);
  EXPECT_EQ(Name(*table.focusChild()), "May");
  EXPECT_TRUE(table.focusChild()->state().focused);
  EXPECT_TRUE(table.focusChild()->state().selected);
  ASSERT_EQ(table.tableInterface()->selectedCellCount(), 1);
  EXPECT_EQ(table.tableInterface()->selectedCells().front(), table.focusChild());
}

// A screen reader may keep what it read of a cell for a while, whatever it is told: a cell whose
// description changed since it was read is a new object when it is next told as the focus.
TEST_F(AccessibilityEventTest, ACellWhoseDescriptionChangedIsMadeAnew) {
  Start();  // June 2004: June is the month picker's keyboard cell
  StringGrid& picker = *Main().StringGrid2;
  QAccessibleTableInterface& table = *Interface(picker).tableInterface();
  const auto cell = [&](int column) { return table.cellAt(0, column); };
  const auto describe = [&](int column) {
    return cell(column)->text(QAccessible::Description).toStdString();
  };
  const auto toldFocus = [&](int column) {
    for (const SeenEvent& event : events_)
      if (event.type == QAccessible::Focus && event.object == &picker &&
          event.child == ChildOf(picker, column, 0))
        return true;
    return false;
  };
  QAccessibleInterface* const april = cell(4);  // never read
  QAccessibleInterface* const may = cell(5);
  QAccessibleInterface* const june = cell(6);
  const QAccessible::Id juneId = QAccessible::uniqueId(june);
  ASSERT_EQ(describe(5), "");
  ASSERT_EQ(describe(6), "June 2004");

  // A new year, then back into the picker: June reads anew, May as before.
  TypeYear("2005");
  picker.setFocus(Qt::TabFocusReason);  // the year is taken over on leaving the box
  ASSERT_TRUE(QTest::qWaitFor([&] { return toldFocus(6); }, 5000));
  QAccessibleInterface* const juneOf2005 = cell(6);
  const QAccessible::Id juneOf2005Id = QAccessible::uniqueId(juneOf2005);
  EXPECT_NE(juneOf2005Id, juneId);
  EXPECT_NE(QAccessible::accessibleInterface(juneId), nullptr) << "valid until the next renewal";
  EXPECT_EQ(Interface(picker).focusChild(), juneOf2005);
  EXPECT_EQ(describe(6), "June 2005");
  EXPECT_EQ(cell(5), may);

  // A move: the cell left and the cell reached are new; the one left stays valid meanwhile.
  events_.clear();
  QTest::keyClick(&picker, Qt::Key_Left);
  EXPECT_TRUE(toldFocus(5));
  EXPECT_NE(cell(5), may);
  EXPECT_NE(cell(6), juneOf2005);
  EXPECT_EQ(QAccessible::accessibleInterface(juneOf2005Id), juneOf2005);
  EXPECT_EQ(QAccessible::accessibleInterface(juneId), nullptr);
  EXPECT_EQ(describe(5), "May 2005");
  EXPECT_EQ(describe(6), "");

  // A cell never read keeps its object; the cells replaced before are gone now.
  QTest::keyClick(&picker, Qt::Key_Left);
  EXPECT_EQ(cell(4), april);
  EXPECT_EQ(describe(4), "April 2005");
  EXPECT_EQ(QAccessible::accessibleInterface(juneOf2005Id), nullptr);
}

// A screen reader may keep the label it read with a box for as long as the box is the same
// object to it: a box whose label changed with the language is a new object, made once the box
// is left when it had the focus.
TEST_F(AccessibilityEventTest, TheYearBoxIsMadeAnewWhenItsLabelChanges) {
  Start();
  EditBox& box = *Main().Edit1;
  const auto idOfTheBox = [&] { return QAccessible::uniqueId(&Interface(box)); };
  const auto labelOfTheBox = [&] {
    const auto labels = Interface(box).relations(QAccessible::Label);
    return labels.size() == 1 ? Name(*labels.front().first) : std::string("(no one label)");
  };
  Main().StringGrid2->setFocus(Qt::TabFocusReason);
  const QAccessible::Id english = idOfTheBox();
  Click(*Main().Image1);
  const QAccessible::Id russian = idOfTheBox();
  EXPECT_NE(russian, english);
  EXPECT_EQ(QAccessible::accessibleInterface(english), nullptr);
  EXPECT_EQ(Name(Interface(box)), "Год:");
  EXPECT_EQ(labelOfTheBox(), "Год:");
  Click(*Main().Image1);  // the same language: nothing new
  EXPECT_EQ(idOfTheBox(), russian);

  // A flag pressed by the mouse takes no focus: the box keeps it, and its object, until it is
  // left.
  box.setFocus(Qt::TabFocusReason);
  Click(*Main().Image2);
  EXPECT_EQ(idOfTheBox(), russian);
  EXPECT_EQ(Name(Interface(box)), "Year:");
  Main().StringGrid2->setFocus(Qt::TabFocusReason);
  EXPECT_NE(idOfTheBox(), russian);
  EXPECT_EQ(labelOfTheBox(), "Year:");
}

TEST_F(AccessibilityTest, AGridIsATableOfItsCellsRowByRow) {
  Start();
  QAccessibleInterface& table = Interface(*Main().StringGrid2);
  ASSERT_NE(table.tableInterface(), nullptr);
  EXPECT_EQ(table.tableInterface()->rowCount(), 2);
  EXPECT_EQ(table.tableInterface()->columnCount(), 7);
  EXPECT_EQ(table.childCount(), 14);
  QAccessibleInterface* july = table.child(8);  // row 1, column 1
  ASSERT_NE(july, nullptr);
  EXPECT_EQ(july->role(), QAccessible::Cell);
  EXPECT_EQ(Name(*july), "Jul");
  EXPECT_EQ(table.indexOfChild(july), 8);
  EXPECT_EQ(july->parent(), &table);
  EXPECT_EQ(july, table.tableInterface()->cellAt(1, 1));
  // The highlight goes with the keyboard cell: a cell is focusable, not selectable apart.
  EXPECT_TRUE(july->state().focusable);
  EXPECT_FALSE(july->state().selectable);
  EXPECT_FALSE(table.child(7)->state().focusable);  // the fixed column
  // The cell on the screen is the cell under the pointer.
  const QRect onScreen = july->rect();
  EXPECT_EQ(onScreen.size(), QSize(25, 25));
  EXPECT_EQ(table.childAt(onScreen.center().x(), onScreen.center().y()), july);
  EXPECT_EQ(table.tableInterface()->cellAt(2, 0), nullptr);
  // A cell that a client deleted is made again on the next request.
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(july));
  QAccessibleInterface* again = table.child(8);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Name(*again), "Jul");
  EXPECT_EQ(table.indexOfChild(again), 8);
}

TEST_F(AccessibilityEventTest, TheStatusLineTellsOnlyAChangedText) {
  Start();
  // From outside the window, so that the pointer does move onto the control.
  QCursor::setPos(0, 0);
  QApplication::processEvents();
  events_.clear();
  MoveTo(*Main().Panel9);
  EXPECT_EQ(NameChanges(Main().Image3), 1);
  MoveTo(*Main().Panel9, QPoint(3, 3));
  EXPECT_EQ(NameChanges(Main().Image3), 1);
  MoveTo(*Main().Edit1);
  EXPECT_EQ(NameChanges(Main().Image3), 2);
  Click(*Main().Image1);
  EXPECT_EQ(NameChanges(Main().Image3), 3);
  EXPECT_EQ(Name(Interface(*Main().Image3)), "");
}

}  // namespace
}  // namespace dayvane::testing
