// SPDX-License-Identifier: GPL-3.0-or-later
// Memorizing a date and the distance to it.
#include "app/kalendar.h"

#include "engine/checked_int.h"
#include "engine/distance.h"

namespace dayvane {

namespace {
constexpr int kValueColumn = 1;
}  // namespace

void TForm1::Button1Click() {
  if (!Button1->isEnabled() || !HoldsDayNumber(state_.selectedDayText, decimalSeparator_)) return;
  RefreshMonthPage();
  const std::int32_t dayNumber =
      RangeCheckedInt32(DayNumberOf(state_.selectedDayText, state_.dayCount, decimalSeparator_));
  Label7->SetCaption(Text(kYearPrefix) + Edit1->Text());
  Label8->SetCaption(Label2->Caption());
  state_.memo = MemorizedDate{dayNumber, state_.curMonth, state_.curYear};
  Label9->SetCaption(state_.selectedDayText);
  for (const ResultRow row : kResultRows) StringGrid3->SetCell(kValueColumn, row, "0");
  AnnounceDatePanel(*Panel6, *Label9, *Label8, *Label7);
}

// Each row is shown before the next one is worked out, so that a failure on the hours leaves the
// days, weeks and months of the new selection in place.
void TForm1::DistanceStep() {
  if (!state_.memo) return;
  const std::int64_t selectedDayNumber =
      DayNumberOf(state_.selectedDayText, state_.dayCount, decimalSeparator_);
  const std::int32_t days = DaysBetween(selectedDayNumber, state_.memo->dayNumber);
  const DistanceTexts distance(days, decimalSeparator_);
  for (const ResultRow row : kResultRows)
    StringGrid3->SetCell(kValueColumn, row, distance.Row(row));
}

}  // namespace dayvane
