// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the main window: the status hints name what each control does.
#include "app/kalendar.h"

#include "app/date_line.h"
#include "engine/month_picker.h"
#include "engine/trimmed.h"
#include "toolkit/announcement.h"

namespace dayvane {

void TForm1::ApplyAccessibleTexts() {
  Image1->SetAccessibleName(HintName(kHintRussianFlag));
  Image2->SetAccessibleName(HintName(kHintEnglishFlag));
  Image4->SetAccessibleName(HintName(kHintYearBox));
  Panel9->SetAccessibleName(HintName(kHintTodayButton));
  Panel7->SetAccessibleDescription(HintName(kHintMemorize));
  Button1->SetAccessibleName(HintName(kHintMemorize));
  Edit1->Rename(Trimmed(Label1->Caption()));
  Edit1->SetAccessibleDescription(HintName(kHintYearBox));
  StringGrid2->SetAccessibleName(HintName(kHintMonthPicker));
  StringGrid1->SetAccessibleName(HintName(kHintDayGrid));
  StringGrid1->SetBlankCellName(Text(kBlankDayCell));
  StringGrid3->SetAccessibleName(HintName(kHintResultGrid));
  Button3->SetAccessibleDescription(HintName(kHintAboutYear));
  Button4->SetAccessibleDescription(HintName(kHintAboutAuthor));
  Label6->SetAccessibleDescription(HintName(kHintClockLine));
}

void TForm1::DescribeCells() {
  // A month as the page announces it: "June 2004". Read after a row of the picker, it tells which
  // of the row's months has the focus.
  StringGrid2->SetCellDescriber([this](GridCell cell) {
    const std::optional<Month> month = MonthAtPickerPlace(cell.column, cell.row);
    return month ? MonthAndYear(*month, state_.curYear) : std::string();
  });
  // A day as the clock line writes a date: "16 December 2026".
  StringGrid1->SetCellDescriber([this](GridCell cell) {
    const std::string day = StringGrid1->Cell(cell.column, cell.row);
    if (cell.column == 0 || day.empty()) return std::string();
    return ClockLineDate(day, state_.curMonth, state_.curYear);
  });
}

void TForm1::AnnounceLanguage(StatusHint flag) {
  if (isVisible()) Announce(*this, HintName(flag));
}

void TForm1::AnnouncePage() {
  if (isVisible()) Announce(*this, MonthAndYear(state_.curMonth, state_.curYear));
}

void TForm1::AnnounceDatePanel(const Panel& heading, const Label& day, const Label& month,
                               const Label& yearLine) {
  if (!isVisible()) return;
  std::string text = Trimmed(heading.Caption()) + ": " + DateLine(day, month, yearLine);
  if (state_.memo) text += ". " + Trimmed(StringGrid3->Cell(0, 0)) + " " + StringGrid3->Cell(1, 0);
  Announce(*this, text);
}

}  // namespace dayvane
