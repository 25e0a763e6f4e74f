// SPDX-License-Identifier: GPL-3.0-or-later
// The month page: the day numbers of the month shown, one column per week, Monday at the top.
#include "app/kalendar.h"

#include "engine/number_text.h"

namespace dayvane {

void TForm1::EmptyDayCells() {
  for (int column = kPageFirstWeekColumn; column < kPageFirstWeekColumn + kPageWeekColumns;
       ++column)
    for (int row = 0; row < kPageWeekdayRows; ++row) StringGrid1->SetCell(column, row, "");
}

GridCell TForm1::DayCell(Day day, std::int32_t firstWeekday) {
  const PagePlace place = DayPlace(day, firstWeekday);
  return {place.column, place.row};
}

void TForm1::FillMonthGrid(const MonthPage& page) {
  // The page state is set before any cell changes.
  state_.firstWeekday = page.firstWeekday;
  state_.curMonth = page.month;
  state_.curYear = page.year;
  EmptyDayCells();
  // Week by week, the days in their order.
  for (int column = kPageFirstWeekColumn; column < kPageFirstWeekColumn + kPageWeekColumns;
       ++column)
    for (int row = 0; row < kPageWeekdayRows; ++row)
      if (const std::int32_t day = page.DayAt(column, row); day != 0)
        StringGrid1->SetCell(column, row, FormatGeneral(day));
}

std::int32_t TForm1::ShowMonthPage(Month month, Year year) {
  const MonthPage page = LayOutMonthPage(month, year);
  state_.dayCount = page.dayCount;
  FillMonthGrid(page);
  return page.firstWeekday;
}

void TForm1::RefreshMonthPage() {
  ShowMonthPage(state_.curMonth, state_.curYear);
}

}  // namespace dayvane
