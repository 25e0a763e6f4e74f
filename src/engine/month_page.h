// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "engine/civil_date.h"

namespace dayvane {

// The month page: one column per week (1..6), one row per weekday (0 = Monday .. 6 = Sunday).
inline constexpr int kPageFirstWeekColumn = 1;
inline constexpr int kPageWeekColumns = 6;
inline constexpr int kPageWeekdayRows = 7;

struct PagePlace {
  int column;  // 1..6
  int row;     // 0..6
};

// The place of day `day` (1..31) of a month whose 1st falls on `firstWeekday` (1..7).
constexpr PagePlace DayPlace(Day day, std::int32_t firstWeekday) {
  const std::int32_t place = day - 2 + firstWeekday;  // [0, 36]
  return {place / 7 + kPageFirstWeekColumn, place % 7};
}
static_assert(DayPlace(1, 1).column == 1 && DayPlace(1, 1).row == 0);
static_assert(DayPlace(31, 7).column == 6 && DayPlace(31, 7).row == 1);

// A whole page: the day in each place, 0 where the place is empty.
struct MonthPage {
  Month month;
  Year year;
  std::int32_t firstWeekday;  // of the 1st, 1..7
  std::int32_t dayCount;      // days from the 1st to 1 January 2004
  std::array<std::array<std::int32_t, kPageWeekdayRows>, kPageWeekColumns> days;  // [column-1][row]

  std::int32_t DayAt(int column, int row) const { return days[column - 1][row]; }
};

// The page of a month 1..12; throws what FirstWeekdayOfMonth throws ("Integer overflow").
MonthPage LayOutMonthPage(Month month, Year year);

}  // namespace dayvane
