// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "engine/civil_date.h"

namespace dayvane {

// The month picker: January to June in row 0, July to December in row 1, a month to a column from
// column 1. Column 0 is the picker's fixed column and holds no month.
inline constexpr int kPickerRows = 2;
inline constexpr int kPickerMonthsPerRow = kMonthsPerYear / kPickerRows;  // 6

struct PickerPlace {
  int column;  // 1..6
  int row;     // 0..1
};

// The place of a month 1..12: column M mod 6 and row M div 6, where a column 0 (June, December)
// is the last column of the row before.
constexpr PickerPlace MonthPickerPlace(Month month) {
  PickerPlace place{month % kPickerMonthsPerRow, month / kPickerMonthsPerRow};
  if (place.column == 0) {
    place.column = kPickerMonthsPerRow;
    place.row -= 1;
  }
  return place;
}

// The month of a place of the picker; none in the fixed column.
constexpr std::optional<Month> MonthAtPickerPlace(int column, int row) {
  if (column == 0) return std::nullopt;
  return Month{kPickerMonthsPerRow * row + column};
}

namespace month_picker_checks {
constexpr bool EveryMonthComesBackFromItsPlace() {
  for (Month month = 1; month <= kMonthsPerYear; ++month) {
    const PickerPlace place = MonthPickerPlace(month);
    if (MonthAtPickerPlace(place.column, place.row) != month) return false;
  }
  return true;
}
static_assert(EveryMonthComesBackFromItsPlace());
static_assert(MonthPickerPlace(1).column == 1 && MonthPickerPlace(1).row == 0);
static_assert(MonthPickerPlace(6).column == 6 && MonthPickerPlace(6).row == 0);
static_assert(MonthPickerPlace(7).column == 1 && MonthPickerPlace(12).row == 1);
static_assert(!MonthAtPickerPlace(0, 1));
}  // namespace month_picker_checks

}  // namespace dayvane
