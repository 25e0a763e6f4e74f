// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader needs beyond the names: windows and panels in their roles, cells
// described, the information tables and the keypad's box named, the results announced.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "accessible_reading.h"
#include "app/iabout.h"
#include "app/kalendar.h"
#include "app/year.h"
#include "app_fixture.h"
#include "engine/trimmed.h"
#include "support/window_activation.h"

namespace dayvane::testing {
namespace {

std::string DescriptionOf(StringGrid& grid, int column, int row) {
  QAccessibleInterface* cell = Interface(grid).tableInterface()->cellAt(row, column);
  if (cell == nullptr) return "(no cell)";
  return cell->text(QAccessible::Description).toStdString();
}

// What a screen reader reads as a cell's description once the keyboard has reached the cell:
// only the keyboard cell is described.
std::string CellDescription(StringGrid& grid, int column, int row) {
  grid.SelectCell(column, row);
  return DescriptionOf(grid, column, row);
}

// Every interface under this one, with the way to it; the cells of a table are left out.
void CollectReadable(QAccessibleInterface& from, const std::string& path,
                     std::vector<std::pair<std::string, QAccessible::Role>>& found) {
  found.emplace_back(path, from.role());
  if (from.role() == QAccessible::Table) return;
  for (int i = 0; i < from.childCount(); ++i)
    if (QAccessibleInterface* child = from.child(i))
      CollectReadable(*child,
                      path + "/" +
                          (child->object() != nullptr ? child->object()->objectName().toStdString()
                                                      : std::to_string(i)),
                      found);
}

class ScreenReaderTest : public ProgramTest {};

TEST_F(ScreenReaderTest, WindowsReadAsWindowsAndPanelsAsPanels) {
  Start();
  struct RoleCase {
    QWidget* control;
    QAccessible::Role role;
  };
  const std::vector<RoleCase> cases{
      {&Main(), QAccessible::Window},       {&Information(), QAccessible::Window},
      {&Keypad(), QAccessible::Window},     {Main().Panel1, QAccessible::Pane},
      {Main().Panel2, QAccessible::Pane},   {Main().Panel3, QAccessible::Pane},
      {Main().Panel4, QAccessible::Pane},   {Main().Panel5, QAccessible::Pane},
      {Main().Panel6, QAccessible::Pane},   {Main().Panel7, QAccessible::Button},
      {Main().Panel9, QAccessible::Button}, {Keypad().Panel1, QAccessible::Pane},
      {Keypad().Panel2, QAccessible::Pane},
  };
  for (const RoleCase& c : cases)
    EXPECT_EQ(Interface(*c.control).role(), c.role) << c.control->objectName().toStdString();
  EXPECT_EQ(Name(Interface(Main())), "Dayvane");
}

TEST_F(ScreenReaderTest, NothingInTheWindowsReadsAsAFiller) {
  Start();
  for (QWidget* window : std::initializer_list<QWidget*>{&Main(), &Information(), &Keypad()}) {
    std::vector<std::pair<std::string, QAccessible::Role>> readable;
    CollectReadable(Interface(*window), window->objectName().toStdString(), readable);
    EXPECT_GT(readable.size(), 4u);
    for (const auto& [path, role] : readable) EXPECT_NE(role, QAccessible::Client) << path;
  }
}

// A reader takes a focus change as the user's only inside the window that reads as active.
TEST_F(ScreenReaderTest, OnlyTheActiveWindowReadsAsActive) {
  Start();
  EXPECT_TRUE(Interface(Main()).state().active);
  Click(*Main().Image4);
  testing::WindowSystemActivates(&Keypad());
  EXPECT_TRUE(Interface(Keypad()).state().active);
  EXPECT_FALSE(Interface(Main()).state().active);
}

TEST_F(ScreenReaderTest, ADayCellIsDescribedByItsDateAsTheClockLineWritesIt) {
  Start();  // June 2004, its 1st a Tuesday: column 1, row 1
  struct DescriptionCase {
    bool russian;
    int column;
    int row;
    const char* description;
  };
  const std::vector<DescriptionCase> cases{
      {false, 2, 1, "8 June 2004"},
      {false, 5, 2, "30 June 2004"},
      {false, 1, 0, ""},  // empty: the month begins on the Tuesday
      {false, 0, 1, ""},  // the weekday's name
      {true, 2, 1, "8 Июнь 2004"},
      {true, 1, 6, "6 Июнь 2004"},
  };
  for (const DescriptionCase& c : cases) {
    if (c.russian && State().lang != kRussian) Click(*Main().Image1);
    EXPECT_EQ(CellDescription(*Main().StringGrid1, c.column, c.row), c.description)
        << c.column << ", " << c.row;
  }
  // The result grid describes nothing.
  EXPECT_EQ(CellDescription(*Main().StringGrid3, 1, 0), "");
}

// A month picker cell is described by its month and the year, so that the focused month stands
// out after a row that a screen reader reads whole.
TEST_F(ScreenReaderTest, AMonthPickerCellIsDescribedByItsMonthAndYear) {
  Start();
  EXPECT_EQ(CellDescription(*Main().StringGrid2, 1, 0), "January 2004");
  EXPECT_EQ(CellDescription(*Main().StringGrid2, 6, 0), "June 2004");
  EXPECT_EQ(CellDescription(*Main().StringGrid2, 6, 1), "December 2004");
  Click(*Main().Image1);
  TypeYear("-5877606");
  Main().StringGrid2->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(CellDescription(*Main().StringGrid2, 1, 1), "Июль -5877606");
}

// A day cell without a day is read as blank in the current language, so that a cell the keyboard
// reaches before the 1st or after the last day is never silent; its weekday's header and the
// other grids' cells keep their texts.
TEST_F(ScreenReaderTest, ADayCellWithoutADayIsReadAsBlank) {
  Start();  // June 2004, its 1st a Tuesday: column 1, row 1
  const auto name = [this](StringGrid& grid, int column, int row) {
    return Interface(grid)
        .tableInterface()
        ->cellAt(row, column)
        ->text(QAccessible::Name)
        .toStdString();
  };
  EXPECT_EQ(name(*Main().StringGrid1, 1, 0), "blank");
  EXPECT_EQ(name(*Main().StringGrid1, 6, 6), "blank");
  EXPECT_EQ(name(*Main().StringGrid1, 1, 1), "1");
  EXPECT_EQ(name(*Main().StringGrid1, 0, 0), "MO");
  Click(*Main().Image1);
  EXPECT_EQ(name(*Main().StringGrid1, 1, 0), "пусто");
  EXPECT_EQ(name(*Main().StringGrid3, 1, 0), "");
  PressMonth(2, 0);  // February 2004, its 1st a Sunday: column 1, row 6
  EXPECT_EQ(name(*Main().StringGrid1, 1, 1), "пусто");
  EXPECT_EQ(name(*Main().StringGrid1, 1, 6), "1");
}

TEST_F(ScreenReaderTest, ADayCellFollowsThePageShown) {
  Start();
  PressMonth(2, 0);  // February 2004, its 1st a Sunday: column 1, row 6
  EXPECT_EQ(CellDescription(*Main().StringGrid1, 1, 6), "1 February 2004");
  TypeYear("2005");
  Main().StringGrid2->setFocus(Qt::TabFocusReason);  // the year is taken over on leaving the box
  // February 2005, its 1st a Tuesday
  EXPECT_EQ(CellDescription(*Main().StringGrid1, 1, 1), "1 February 2005");
}

// A screen reader that reads a whole row with each cell's description then tells the focused
// cell by its description alone.
TEST_F(ScreenReaderTest, OnlyTheKeyboardCellIsDescribed) {
  Start();  // June 2004: the 15th, a Tuesday, in column 3, row 1; June in the picker
  EXPECT_EQ(DescriptionOf(*Main().StringGrid1, 3, 1), "15 June 2004");
  EXPECT_EQ(DescriptionOf(*Main().StringGrid1, 2, 1), "");
  EXPECT_EQ(DescriptionOf(*Main().StringGrid2, 6, 0), "June 2004");
  EXPECT_EQ(DescriptionOf(*Main().StringGrid2, 5, 0), "");
  Main().StringGrid2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Main().StringGrid2, Qt::Key_Left);
  EXPECT_EQ(DescriptionOf(*Main().StringGrid2, 5, 0), "May 2004");
  EXPECT_EQ(DescriptionOf(*Main().StringGrid2, 6, 0), "");
}

struct InformationCase {
  bool russian;
  bool aboutYear;  // else "About Author"
  const char* upperTable;
  const char* lowerTables;
  const char* symbolRowHeader;          // the upper table's cell (1, 2)
  const char* secondNumberDescription;  // the numbers table's cell (0, 1)
};

TEST_F(ScreenReaderTest, TheInformationTablesAreNamedAndTheirValuesHeaded) {
  const std::vector<InformationCase> cases{
      {false, true, "INFORMATION ABOUT YEAR", "2004 year is:", "Symbol", "in Jewish calendar"},
      {false, false, "INFORMATION ABOUT AUTHOR", "About program:", "City", "4"},
      {true, true, "ИНФОРМАЦИЯ ОБ ЭТОМ ГОДЕ", "2004 год в других календарях:", "Символ",
       "от Сотв.Мира (Иудаизм)"},
      {true, false, "ОБ АВТОРЕ ПРОГРАММЫ", "О программе:", "Город", "4"},
  };
  Start();
  for (const InformationCase& c : cases) {
    if (c.russian && State().lang != kRussian) Click(*Main().Image1);
    Click(c.aboutYear ? *Main().Button3 : *Main().Button4);
    TForm2& window = Information();
    EXPECT_EQ(Name(Interface(*window.StringGrid1)), c.upperTable);
    EXPECT_EQ(Name(Interface(*window.StringGrid2)), c.lowerTables);
    EXPECT_EQ(Name(Interface(*window.StringGrid3)), c.lowerTables);
    // A value is read with its row's header, which no description repeats.
    QAccessibleInterface* symbol = Interface(*window.StringGrid1).tableInterface()->cellAt(2, 1);
    const QList<QAccessibleInterface*> headers = symbol->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(Trimmed(headers.front()->text(QAccessible::Name).toStdString()), c.symbolRowHeader);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(headers.front()));
    EXPECT_EQ(CellDescription(*window.StringGrid1, 1, 2), "");
    EXPECT_EQ(CellDescription(*window.StringGrid1, 0, 2), "");
    EXPECT_EQ(CellDescription(*window.StringGrid2, 0, 1), c.secondNumberDescription);
  }
}

TEST_F(ScreenReaderTest, AnEraNameIsDescribedByItsNumber) {
  Start();
  Click(*Main().Button3);
  EXPECT_EQ(CellDescription(*Information().StringGrid2, 0, 4), "in Buddhistic calendar");
  EXPECT_EQ(CellDescription(*Information().StringGrid3, 0, 4), "2548");
  EXPECT_EQ(CellDescription(*Information().StringGrid2, 0, 3), "(23 year of 78 cycle)");
}

TEST_F(ScreenReaderTest, TheKeypadsBoxIsNamedAndLabelledByItsPrompt) {
  Start();
  Click(*Main().Image4);
  // The offscreen platform may report no activation: the window system's part is played here.
  testing::WindowSystemActivates(&Keypad());
  QAccessibleInterface& box = Interface(*Keypad().Edit1);
  EXPECT_EQ(box.role(), QAccessible::EditableText);
  EXPECT_EQ(Name(box), "Insert year:");
  const auto labels = box.relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->object(), Keypad().Label1);
  Click(*Keypad().Button15);
  Click(*Main().Image1);
  Click(*Main().Image4);
  testing::WindowSystemActivates(&Keypad());
  EXPECT_EQ(Name(Interface(*Keypad().Edit1)), "Введите год:");
}

// A reader that reads a text run by run reads the whole year.
TEST_F(ScreenReaderTest, TheYearBoxReadsItsTextAsOneRun) {
  Start();
  QAccessibleTextInterface* text = Interface(*Main().Edit1).textInterface();
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->characterCount(), 4);
  for (int offset = 0; offset <= 4; ++offset) {
    int start = -1;
    int end = -1;
    text->attributes(offset, &start, &end);
    EXPECT_EQ(start, 0) << offset;
    EXPECT_EQ(end, 4) << offset;
  }
  EXPECT_EQ(text->text(0, 4).toStdString(), "2004");
  int lineStart = -1;
  int lineEnd = -1;
  EXPECT_EQ(text->textAtOffset(4, QAccessible::LineBoundary, &lineStart, &lineEnd).toStdString(),
            "2004");
  Main().Edit1->setFocus(Qt::TabFocusReason);
  int start = -1;
  int end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 4));
  Interface(*Main().Edit1).editableTextInterface()->replaceText(0, 4, "1999");
  EXPECT_EQ(Main().Edit1->Text(), "1999");
}

// The accessibility bus ends a text at a NUL: "20", NUL, " 04" would read as the year "20". The
// box reads whole, the NUL as the symbol for null, in every way a screen reader asks for it.
TEST_F(ScreenReaderTest, TheYearBoxIsReadWholeANulIncluded) {
  Start();
  Main().Edit1->setText(QString::fromStdString(std::string("20\0 04", 6)));
  QAccessibleInterface& box = Interface(*Main().Edit1);
  QAccessibleTextInterface& text = *box.textInterface();
  const std::string whole = "20\u2400 04";
  EXPECT_EQ(box.text(QAccessible::Value).toStdString(), whole);
  EXPECT_EQ(text.characterCount(), 6);
  EXPECT_EQ(text.text(0, 6).toStdString(), whole);
  EXPECT_EQ(text.text(2, 3).toStdString(), "\u2400");
  int start = -1;
  int end = -1;
  EXPECT_EQ(text.textAtOffset(0, QAccessible::LineBoundary, &start, &end).toStdString(), whole);
  EXPECT_EQ(Main().Edit1->text().size(), 6);
  EXPECT_EQ(Main().Edit1->text().at(2), QChar(u'\0'));
}

// ---------------------------------------------------------------------------------------------
// What a listening reader is told

struct ToldEvent {
  QAccessible::Event type;
  QObject* object;
  int child;
  std::optional<std::string> announced;
};
std::vector<ToldEvent>* toldEvents = nullptr;

void RecordTold(QAccessibleEvent* event) {
  if (toldEvents != nullptr)
    toldEvents->push_back({event->type(), event->object(), event->child(), AnnouncedText(*event)});
}

class ScreenReaderEventTest : public ScreenReaderTest {
 protected:
  static QPlatformAccessibility& Platform() {
    return *QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  void SetUp() override {
    toldEvents = &told_;
    Platform().setActive(true);
    previous_ = QAccessible::installUpdateHandler(RecordTold);
    ASSERT_TRUE(QAccessible::isActive());
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous_);
    Platform().setActive(false);
    toldEvents = nullptr;
    ScreenReaderTest::TearDown();
  }
  std::vector<std::string> Announced() {
    std::vector<std::string> texts;
    for (const ToldEvent& event : told_)
      if (event.announced) texts.push_back(*event.announced);
    told_.clear();
    return texts;
  }

  std::vector<ToldEvent> told_;
  QAccessible::UpdateHandler previous_ = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(ScreenReaderEventTest, ADayPressAndAMemorizingAnnounceTheirDatePanel) {
  Start();  // 15 June 2004 selected before the window showed: nothing told
  EXPECT_EQ(Announced(), Texts{});
  PressDay(4, 1);
  EXPECT_EQ(Announced(), Texts{"1-st date: 22 June, year: 2004"});
  Click(*Main().Button1);
  EXPECT_EQ(Announced(), Texts{"2-nd date: 22 June, year: 2004. In days: 0"});
  PressDay(2, 1);
  EXPECT_EQ(Announced(), Texts{"1-st date: 8 June, year: 2004. In days: -14"});
  Click(*Main().Image1);
  EXPECT_EQ(Announced(), Texts{"ВЫБРАТЬ РУССКИЙ ЯЗЫК"});
  PressDay(2, 2);
  EXPECT_EQ(Announced(), Texts{"1-ая дата: 9 Июнь, год: 2004. В днях: -13"});
  Click(*Main().Panel7);
  EXPECT_EQ(Announced(), Texts{"2-ая дата: 9 Июнь, год: 2004. В днях: 0"});
  // A press on a weekday's name selects no date.
  PressDay(0, 2);
  EXPECT_EQ(Announced(), Texts{});
}

TEST_F(ScreenReaderEventTest, ALanguageSwitchIsToldInTheNewLanguage) {
  Start();
  Click(*Main().Image1);
  EXPECT_EQ(Announced(), Texts{"ВЫБРАТЬ РУССКИЙ ЯЗЫК"});
  Click(*Main().Image2);
  EXPECT_EQ(Announced(), Texts{"SELECT ENGLISH LANGUAGE"});
  QTest::keyClick(Main().Image1, Qt::Key_Space);
  EXPECT_EQ(Announced(), Texts{"ВЫБРАТЬ РУССКИЙ ЯЗЫК"});
}

// A year that the box gives tells the page now shown; the same year, or one that fails, tells
// nothing (the failure is heard through its box).
TEST_F(ScreenReaderEventTest, AYearTakenByTheBoxTellsTheNewPage) {
  Start();  // June 2004
  TypeYear("1990");
  QTest::keyClick(Main().Edit1, Qt::Key_Return);
  EXPECT_EQ(Announced(), Texts{"June 1990"});
  TypeYear("1990");
  QTest::keyClick(Main().Edit1, Qt::Key_Tab);
  EXPECT_EQ(Announced(), Texts{});
  Click(*Main().Image1);
  Announced();
  TypeYear("5879202");
  QTest::keyClick(Main().Edit1, Qt::Key_Return);
  EXPECT_EQ(Announced(), Texts{"Июнь 5879202"});
  TypeYear("19x0");
  QTest::keyClick(Main().Edit1, Qt::Key_Return);
  EXPECT_EQ(Announced(), Texts{});
  EXPECT_EQ(errors_.messages, Texts{"'19x0' is not a valid floating point value"});
}

TEST_F(ScreenReaderEventTest, TheKeypadsKeysTellTheBoxAndItsOkTheNewPage) {
  Start();
  Click(*Main().Image4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Keypad(); }));
  Announced();
  const std::vector<std::pair<Button*, std::string>> keys = {{Keypad().Button1, "1"},
                                                             {Keypad().Button8, "18"},
                                                             {Keypad().Button12, "-18"},
                                                             {Keypad().Button13, "-1"},
                                                             {Keypad().Button11, "Insert year:"},
                                                             {Keypad().Button1, "1"},
                                                             {Keypad().Button8, "18"},
                                                             {Keypad().Button1, "181"},
                                                             {Keypad().Button2, "1812"}};
  for (const auto& [key, told] : keys) {
    Click(*key);
    EXPECT_EQ(Announced(), Texts{told}) << key->objectName().toStdString();
  }
  Click(*Keypad().Button14);
  EXPECT_EQ(Announced(), Texts{"June 1812"});
}

// The grid alone at first, so that a screen reader reads its name before the cell's row; with
// the focus that a window's activation gives, the grid is told once more before the cell, as a
// screen reader may have passed over the first, told before the activation reached it.
TEST_F(ScreenReaderEventTest, AGridIsToldAsTheFocusBeforeItsKeyboardCell) {
  struct FocusCase {
    Qt::FocusReason reason;
    std::vector<int> gridTold;  // the grid's own focus events (-1) before the cell's
  };
  Start();  // June: the month picker's cell (6, 0)
  StringGrid& picker = *Main().StringGrid2;
  for (const FocusCase& c :
       {FocusCase{Qt::TabFocusReason, {-1}}, FocusCase{Qt::ActiveWindowFocusReason, {-1, -1}}}) {
    Main().Edit1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    told_.clear();
    picker.setFocus(c.reason);
    QAccessibleInterface& table = Interface(picker);
    const int june = table.indexOfChild(table.tableInterface()->cellAt(0, 6));
    std::vector<int> focusChildren;
    const auto toldFocus = [&] {
      focusChildren.clear();
      for (const ToldEvent& event : told_)
        if (event.type == QAccessible::Focus && event.object == &picker)
          focusChildren.push_back(event.child);
      return !focusChildren.empty() && focusChildren.back() == june;
    };
    QApplication::processEvents();
    toldFocus();
    EXPECT_EQ(focusChildren, (std::vector<int>{-1})) << c.reason;
    EXPECT_TRUE(QTest::qWaitFor(toldFocus, 5000)) << c.reason;
    std::vector<int> expected = c.gridTold;
    expected.push_back(june);
    EXPECT_EQ(focusChildren, expected) << c.reason;
  }
}

}  // namespace
}  // namespace dayvane::testing
