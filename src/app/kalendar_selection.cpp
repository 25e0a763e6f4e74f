// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the year, the month and the day, and the today button.
#include "app/kalendar.h"

#include "engine/month_picker.h"
#include "engine/number_text.h"
#include "toolkit/grid_geometry.h"

namespace dayvane {

namespace {
// The 1st of a month lies in column 1, row W - 1 of the day grid (W its weekday); the month
// press presses it at x = 37, y = 25 * W - 12, one pixel below the point the other presses aim
// at, and still inside the cell for every weekday.
constexpr int kFirstDayPressX = PressPoint(1);  // 37
constexpr int FirstDayPressY(std::int32_t weekday) {
  return kPressPitch * weekday - kPressMiddle;
}
static_assert(kFirstDayPressX == 37 && CellIndexAt(kFirstDayPressX, 25) == 1);
static_assert(CellIndexAt(FirstDayPressY(1), 25) == 0 && CellIndexAt(FirstDayPressY(7), 25) == 6);

// Clears the pending day however the month press ends, so that a failed press never leaves a
// stale day for the next one.
class PendingDayClearer {
 public:
  explicit PendingDayClearer(std::optional<Day>& pendingDay) : pendingDay_(pendingDay) {}
  ~PendingDayClearer() { pendingDay_.reset(); }
  PendingDayClearer(const PendingDayClearer&) = delete;
  PendingDayClearer& operator=(const PendingDayClearer&) = delete;

 private:
  std::optional<Day>& pendingDay_;
};
}  // namespace

Year TForm1::YearFromYearBox() const {
  return ParseYear(Edit1->Text(), decimalSeparator_);
}

void TForm1::StringGrid2MouseDown(MouseButton button, int x, int y) {
  const PendingDayClearer clearPendingDay(state_.pendingDay);
  const std::optional<GridCell> cell = StringGrid2->CellAt(x, y);
  if (!cell) return;
  const std::optional<Month> month = MonthAtPickerPlace(cell->column, cell->row);
  if (!month) return;
  Label2->SetCaption(MonthNameOf(*month));
  const Year year = YearFromYearBox();
  const std::int32_t firstWeekday = ShowMonthPage(*month, year);
  if (!state_.pendingDay) {
    StringGrid1->SelectCell(1, firstWeekday - 1);
    StringGrid1MouseDown(button, kFirstDayPressX, FirstDayPressY(firstWeekday));
    return;
  }
  const GridCell dayCell = DayCell(*state_.pendingDay, firstWeekday);
  StringGrid1->SelectCell(dayCell.column, dayCell.row);
  StringGrid1MouseDown(button, PressPoint(dayCell.column), PressPoint(dayCell.row));
}

void TForm1::StringGrid1MouseDown(MouseButton, int x, int y) {
  const std::optional<GridCell> cell = StringGrid1->CellAt(x, y);
  if (!cell) return;
  RefreshMonthPage();
  Button1->setEnabled(true);
  state_.selectedDayText = StringGrid1->Cell(cell->column, cell->row);
  if (state_.selectedDayText.empty() || cell->column == 0) return;
  if (state_.memo) DistanceStep();
  Label3->SetCaption(Text(kYearPrefix) + Edit1->Text());
  Label5->SetCaption(Label2->Caption());
  Label4->SetCaption(state_.selectedDayText);
  AnnounceDatePanel(*Panel5, *Label4, *Label5, *Label3);
}

void TForm1::Edit1Exit() {
  const std::int32_t shownYear = state_.curYear;
  EmptyDayCells();
  if (Edit1->Text().empty()) {
    const LocalDateTime now = clock_.Now();
    state_.curYear = now.year;
    Edit1->SetText(FormatGeneral(now.year));
  } else {
    state_.curYear = YearFromYearBox();
  }
  RefreshMonthPage();
  if (state_.curYear != shownYear) AnnouncePage();
}

void TForm1::SelectMonthWithPendingDay(Month month, Day day) {
  const PickerPlace place = MonthPickerPlace(month);
  StringGrid2->SelectCell(place.column, place.row);
  state_.pendingDay = day;
  StringGrid2MouseDown(MouseButton::kLeft, PressPoint(place.column), PressPoint(place.row));
}

void TForm1::Panel9Click() {
  const LocalDateTime today = clock_.Now();
  Edit1->SetText(FormatGeneral(today.year));
  Edit1Exit();
  SelectMonthWithPendingDay(today.month, today.day);
}

}  // namespace dayvane
