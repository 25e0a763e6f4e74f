// SPDX-License-Identifier: GPL-3.0-or-later
// The month page: the day numbers of the month shown, one column per week, Monday at the top.
#include "app/kalendar.h"

#include "engine/calendar.h"
#include "engine/month_page.h"
#include "engine/number_text.h"

namespace dayvane {

void TForm1::EmptyDayCells() {
  for (int column = kPageFirstWeekColumn; column < kPageFirstWeekColumn + kPageWeekColumns;
       ++column)
    for (int row = 0; row < kPageWeekdayRows; ++row) StringGrid1->SetCell(column, row, "");
}

GridCell TForm1::DayCell(std::int32_t day, std::int32_t firstWeekday) {
  const PagePlace place = DayPlace(day, firstWeekday);
  return {place.column, place.row};
}

void TForm1::FillMonthGrid(std::int32_t firstWeekday, std::int32_t month, std::int32_t year) {
  // The page state is set before any cell changes.
  state_.firstWeekday = firstWeekday;
  state_.curMonth = month;
  state_.curYear = year;
  EmptyDayCells();
  const std::int32_t days = DaysInMonth(month, year);
  for (std::int32_t day = 1; day <= days; ++day) {
    const GridCell cell = DayCell(day, firstWeekday);
    StringGrid1->SetCell(cell.column, cell.row, FormatGeneral(day));
  }
}

std::int32_t TForm1::ShowMonthPage(std::int32_t month, std::int32_t year) {
  const FirstWeekday first = FirstWeekdayOfMonth(month, year);
  state_.dayCount = first.dayCount;
  FillMonthGrid(first.weekday, month, year);
  return first.weekday;
}

void TForm1::RefreshMonthPage() {
  ShowMonthPage(state_.curMonth, state_.curYear);
}

}  // namespace dayvane
