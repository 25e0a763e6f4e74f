// Memorizing a date and the distance to it.
#include "app/kalendar.h"

#include <string_view>

#include "engine/checked_int.h"
#include "engine/distance.h"
#include "engine/failure.h"
#include "engine/number_text.h"

namespace dayvane {

namespace {
constexpr int kResultRows = 6;
constexpr int kValueColumn = 1;

bool HoldsDayNumber(std::string_view dayText, char decimalSeparator) {
  try {
    ParseReal(dayText, decimalSeparator);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

std::int64_t DaysBetween(std::int64_t selectedDayNumber, std::int32_t memorizedDayNumber) {
  std::int64_t days = 0;
  if (__builtin_sub_overflow(selectedDayNumber, std::int64_t{memorizedDayNumber}, &days))
    ThrowRangeCheckError();
  return days;
}
}  // namespace

void TForm1::Button1Click() {
  if (!Button1->isEnabled() || !HoldsDayNumber(state_.selectedDayText, decimalSeparator_)) return;
  RefreshMonthPage();
  const std::int32_t dayNumber =
      RangeCheckedInt32(DayNumberOf(state_.selectedDayText, state_.dayCount, decimalSeparator_));
  Label7->SetCaption(Text(26) + Edit1->Text());
  Label8->SetCaption(Label2->Caption());
  state_.memo = MemorizedDate{dayNumber, state_.curMonth, state_.curYear};
  Label9->SetCaption(state_.selectedDayText);
  for (int row = 0; row < kResultRows; ++row) StringGrid3->SetCell(kValueColumn, row, "0");
}

// Each row is shown before the next one is worked out, so that a failure on the hours leaves the
// days, weeks and months of the new selection in place.
void TForm1::DistanceStep() {
  if (!state_.memo) return;
  const std::int64_t selectedDayNumber =
      DayNumberOf(state_.selectedDayText, state_.dayCount, decimalSeparator_);
  const std::int32_t days =
      RangeCheckedInt32(DaysBetween(selectedDayNumber, state_.memo->dayNumber));
  const DistanceTexts distance(days, decimalSeparator_);
  for (int row = 0; row < kResultRows; ++row)
    StringGrid3->SetCell(kValueColumn, row, distance.Row(row));
}

}  // namespace dayvane
