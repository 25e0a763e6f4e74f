// Choosing the year, the month and the day, and the today button.
#include "app/kalendar.h"

#include "engine/number_text.h"

namespace dayvane {

namespace {
constexpr int kPitch = 25;       // the pixel step the simulated presses use
constexpr int kCellMiddle = 12;  // a point inside the cell, whatever the grid line

// The month picker's cell of month 1..12: January to June in row 0, July to December in row 1.
GridCell MonthPickerCell(std::int32_t month) {
  GridCell cell{month % 6, month / 6};
  if (cell.column == 0) {
    cell.column = 6;
    cell.row -= 1;
  }
  return cell;
}

// Clears the pending day however the month press ends, so that a failed press never leaves a
// stale day for the next one.
class PendingDayClearer {
 public:
  explicit PendingDayClearer(std::optional<std::int32_t>& pendingDay) : pendingDay_(pendingDay) {}
  ~PendingDayClearer() { pendingDay_.reset(); }
  PendingDayClearer(const PendingDayClearer&) = delete;
  PendingDayClearer& operator=(const PendingDayClearer&) = delete;

 private:
  std::optional<std::int32_t>& pendingDay_;
};
}  // namespace

std::int32_t TForm1::YearFromYearBox() const {
  return ParseYear(Edit1->Text(), decimalSeparator_);
}

void TForm1::StringGrid2MouseDown(MouseButton button, int x, int y) {
  const PendingDayClearer clearPendingDay(state_.pendingDay);
  const std::optional<GridCell> cell = StringGrid2->CellAt(x, y);
  if (!cell || cell->column == 0) return;
  const std::int32_t month = 6 * cell->row + cell->column;
  Label2->SetCaption(MonthNameOf(month));
  const std::int32_t year = YearFromYearBox();
  const std::int32_t firstWeekday = ShowMonthPage(month, year);
  const std::int32_t day = state_.pendingDay.value_or(1);
  const GridCell dayCell = DayCell(day, firstWeekday);
  StringGrid1->SelectCell(dayCell.column, dayCell.row);
  StringGrid1MouseDown(button, kPitch * dayCell.column + kCellMiddle,
                       kPitch * dayCell.row + kCellMiddle);
}

void TForm1::StringGrid1MouseDown(MouseButton, int x, int y) {
  const std::optional<GridCell> cell = StringGrid1->CellAt(x, y);
  if (!cell) return;
  RefreshMonthPage();
  Button1->setEnabled(true);
  state_.selectedDayText = StringGrid1->Cell(cell->column, cell->row);
  if (state_.selectedDayText.empty() || cell->column == 0) return;
  if (state_.memo) DistanceStep();
  Label3->SetCaption(Text(26) + Edit1->Text());
  Label5->SetCaption(Label2->Caption());
  Label4->SetCaption(state_.selectedDayText);
}

void TForm1::Edit1Exit() {
  EmptyDayCells();
  if (Edit1->Text().empty()) {
    const LocalDateTime now = clock_.Now();
    state_.curYear = now.year;
    Edit1->SetText(FormatGeneral(std::int64_t{now.year}));
  } else {
    state_.curYear = YearFromYearBox();
  }
  RefreshMonthPage();
}

void TForm1::SelectMonthWithPendingDay(std::int32_t month, std::int32_t day) {
  const GridCell cell = MonthPickerCell(month);
  StringGrid2->SelectCell(cell.column, cell.row);
  state_.pendingDay = day;
  StringGrid2MouseDown(MouseButton::Left, kPitch * cell.column + kCellMiddle,
                       kPitch * cell.row + kCellMiddle);
}

void TForm1::Panel9Click() {
  const LocalDateTime today = clock_.Now();
  Edit1->SetText(FormatGeneral(std::int64_t{today.year}));
  Edit1Exit();
  SelectMonthWithPendingDay(today.month, today.day);
}

}  // namespace dayvane
