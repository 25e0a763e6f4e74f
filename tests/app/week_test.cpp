// SPDX-License-Identifier: GPL-3.0-or-later
// The week where users look for it: each day column is headed by its ISO week for a screen
// reader, the page's title is the table's caption, and a day cell's tooltip tells its week and
// its day of the year. The expected weeks and days are Python's date.isocalendar() and
// timetuple().tm_yday.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "accessible_reading.h"
#include "app/kalendar.h"
#include "app_fixture.h"

namespace dayvane::testing {
namespace {

class WeekTest : public ProgramTest {
 protected:
  QAccessibleTableInterface& DayTable() { return *Interface(*Main().StringGrid1).tableInterface(); }
  // The column headers of the day grid, read through a cell of each column; "" for none.
  std::vector<std::string> ColumnHeaders() {
    std::vector<std::string> headers;
    for (int column = 0; column < 7; ++column) {
      const auto cells = DayTable().cellAt(0, column)->tableCellInterface()->columnHeaderCells();
      headers.push_back(cells.size() == 1 ? Name(*cells.front()) : std::string());
    }
    return headers;
  }
  std::string Caption() {
    QAccessibleInterface* caption = DayTable().caption();
    return caption != nullptr ? Name(*caption) : "(none)";
  }
  void ShowYear(const char* year, int monthColumn, int monthRow) {
    TypeYear(year);
    PressMonth(monthColumn, monthRow);
  }
  // The tooltip that resting the mouse on a day cell shows; none when no tooltip shows.
  std::optional<std::string> ToolTipOf(int column, int row) {
    StringGrid& grid = *Main().StringGrid1;
    QToolTip::hideText();
    const QPoint at = grid.CellRect({column, row}).center() + grid.ClientOrigin();
    QHelpEvent rest(QEvent::ToolTip, at, grid.mapToGlobal(at));
    QApplication::sendEvent(&grid, &rest);
    if (!QToolTip::isVisible()) return std::nullopt;
    return QToolTip::text().toStdString();
  }
};

struct PageCase {
  const char* name;
  const char* year;
  int monthColumn;  // the month picker's cell
  int monthRow;
  std::vector<std::string> english;  // column 0, the weekdays, has none
  std::vector<std::string> russian;
  const char* captionEnglish;
  const char* captionRussian;
};

class WeekHeadersTest : public WeekTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(WeekHeadersTest, EachDayColumnIsHeadedByItsIsoWeekAndThePageIsTheCaption) {
  const PageCase& c = GetParam();
  Start();
  ShowYear(c.year, c.monthColumn, c.monthRow);
  EXPECT_EQ(ColumnHeaders(), c.english);
  EXPECT_EQ(Caption(), c.captionEnglish);
  for (int column = 0; column < 7; ++column)
    EXPECT_EQ(DayTable().columnDescription(column).toStdString(), c.english[column]);
  Click(*Main().Image1);
  EXPECT_EQ(ColumnHeaders(), c.russian);
  EXPECT_EQ(Caption(), c.captionRussian);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WeekHeadersTest,
    ::testing::Values(
        PageCase{"March2004",
                 "2004",
                 3,
                 0,
                 {"", "Week 10", "Week 11", "Week 12", "Week 13", "Week 14", "Week 15"},
                 {"", "Неделя 10", "Неделя 11", "Неделя 12", "Неделя 13", "Неделя 14", "Неделя 15"},
                 "March 2004",
                 "Март 2004"},
        // January 2027 begins on a Friday, in the last week of 2026.
        PageCase{"January2027",
                 "2027",
                 1,
                 0,
                 {"", "Week 53", "Week 1", "Week 2", "Week 3", "Week 4", "Week 5"},
                 {"", "Неделя 53", "Неделя 1", "Неделя 2", "Неделя 3", "Неделя 4", "Неделя 5"},
                 "January 2027",
                 "Январь 2027"},
        // December 2008 ends in the first week of 2009.
        PageCase{"December2008",
                 "2008",
                 6,
                 1,
                 {"", "Week 49", "Week 50", "Week 51", "Week 52", "Week 1", "Week 2"},
                 {"", "Неделя 49", "Неделя 50", "Неделя 51", "Неделя 52", "Неделя 1", "Неделя 2"},
                 "December 2008",
                 "Декабрь 2008"}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

TEST_F(WeekTest, TheWeekdaysColumnAndTheOtherGridsHaveNoColumnHeaders) {
  Start();
  EXPECT_TRUE(DayTable().cellAt(0, 0)->tableCellInterface()->columnHeaderCells().isEmpty());
  QAccessibleTableInterface& picker = *Interface(*Main().StringGrid2).tableInterface();
  EXPECT_TRUE(picker.cellAt(0, 3)->tableCellInterface()->columnHeaderCells().isEmpty());
  EXPECT_EQ(picker.caption(), nullptr);
}

// A header stands over its column's cells, and is the same object for every cell of it.
TEST_F(WeekTest, AHeaderStandsOverItsColumn) {
  Start();
  QAccessibleInterface* header =
      DayTable().cellAt(0, 2)->tableCellInterface()->columnHeaderCells().front();
  EXPECT_EQ(DayTable().cellAt(6, 2)->tableCellInterface()->columnHeaderCells().front(), header);
  EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(header->rect(),
            DayTable().cellAt(0, 2)->rect().united(DayTable().cellAt(6, 2)->rect()));
}

struct ToolTipCase {
  const char* year;
  int monthColumn;
  int monthRow;
  int column;  // the day cell
  int row;
  bool russian;
  std::optional<std::string> toolTip;
};

TEST_F(WeekTest, ADayCellsTooltipTellsItsWeekAndItsDayOfTheYear) {
  Start();
  const std::vector<ToolTipCase> cases{
      {"2004", 3, 0, 1, 0, false, "Week 10, day 61 of 366"},  // 1 March 2004
      {"2004", 3, 0, 1, 0, true, "Неделя 10, день 61 из 366"},
      {"2004", 3, 0, 6, 0, true, std::nullopt},                // blank: March 2004 ends in column 5
      {"2004", 3, 0, 0, 0, true, std::nullopt},                // the weekday's name
      {"2004", 6, 1, 5, 4, false, "Week 53, day 366 of 366"},  // 31 December 2004
      {"2027", 1, 0, 1, 4, false, "Week 53, day 1 of 365"},    // 1 January 2027
      {"2027", 1, 0, 1, 0, false, std::nullopt},               // before the 1st
      {"2026", 6, 1, 5, 0, false, "Week 53, day 362 of 365"},  // 28 December 2026
  };
  for (const ToolTipCase& c : cases) {
    if (c.russian != (State().lang == kRussian))
      Click(*(c.russian ? Main().Image1 : Main().Image2));
    ShowYear(c.year, c.monthColumn, c.monthRow);
    EXPECT_EQ(ToolTipOf(c.column, c.row), c.toolTip)
        << c.year << ", month cell " << c.monthColumn << "/" << c.monthRow << ", day cell "
        << c.column << "/" << c.row;
  }
  QToolTip::hideText();
}

// Events reach an update handler only while the platform's accessibility is on.
class WeekEventTest : public WeekTest {
 protected:
  struct Seen {
    QAccessible::Event type;
    QObject* object;
    int child;
    QAccessible::Id id;  // of an object without a widget
  };
  static QPlatformAccessibility& Platform() {
    return *QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  void SetUp() override {
    seen_ = &events_;
    Platform().setActive(true);
    previous_ = QAccessible::installUpdateHandler(Record);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous_);
    Platform().setActive(false);
    seen_ = nullptr;
    WeekTest::TearDown();
  }
  static void Record(QAccessibleEvent* event) {
    if (seen_ == nullptr) return;
    seen_->push_back({event->type(), event->object(), event->child(),
                      event->object() == nullptr ? event->uniqueId() : 0});
  }
  long Renamed(QAccessibleInterface* header) {
    return std::count_if(events_.begin(), events_.end(), [header](const Seen& event) {
      return event.type == QAccessible::NameChanged && event.id == QAccessible::uniqueId(header);
    });
  }
  // Enters the day grid and waits until its keyboard cell is told as the focus, a moment after
  // the grid itself.
  void EnterTheDayGrid() {
    StringGrid& grid = *Main().StringGrid1;
    grid.clearFocus();
    events_.clear();
    grid.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return std::any_of(events_.begin(), events_.end(), [&grid](const Seen& event) {
            return event.type == QAccessible::Focus && event.object == &grid && event.child >= 0;
          });
        },
        5000));
  }
  QAccessibleInterface* HeaderOf(int column) {
    return DayTable().cellAt(0, column)->tableCellInterface()->columnHeaderCells().front();
  }

  static inline std::vector<Seen>* seen_ = nullptr;
  std::vector<Seen> events_;
  QAccessible::UpdateHandler previous_ = nullptr;
};

// A screen reader may keep a header's name for good (Orca 48 does): a header renamed by a new
// page or the language stays the same object and is told renamed once the grid is entered again.
TEST_F(WeekEventTest, AHeaderRenamedByTheYearOrTheLanguageIsTold) {
  Start();  // June 2004, its 1st a Tuesday: weeks 23 to 28
  QAccessibleInterface* const second = HeaderOf(2);
  QAccessibleInterface* const third = HeaderOf(3);
  ASSERT_EQ(Name(*second), "Week 24");
  ASSERT_EQ(Name(*third), "Week 25");

  TypeYear("2032");  // the same weeks
  EnterTheDayGrid();
  EXPECT_EQ(Renamed(second) + Renamed(third), 0);

  TypeYear("2010");  // its 1st a Tuesday too: weeks 22 to 27
  EnterTheDayGrid();
  EXPECT_EQ(Renamed(second), 1);
  EXPECT_EQ(Renamed(third), 1);
  EXPECT_EQ(HeaderOf(2), second);
  EXPECT_EQ(Name(*second), "Week 23");
  EXPECT_EQ(Renamed(HeaderOf(5)), 0);  // never read before

  Click(*Main().Image1);
  EnterTheDayGrid();
  EXPECT_EQ(Renamed(third), 1);
  EXPECT_EQ(Name(*third), "Неделя 24");
}

}  // namespace
}  // namespace dayvane::testing
