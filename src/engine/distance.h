// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "engine/text_entry.h"

namespace dayvane {

// The first 14 whole characters of a UTF-8 text, without rounding; shorter texts unchanged.
std::string ClipTo14(std::string_view text);

// The DayNumber of a day of a page: the day text read as a number, less the page's day count,
// as a 64-bit whole number (1 January 2004 is 1). Throws what the text conversion throws.
std::int64_t DayNumberOf(std::string_view dayText, std::int32_t dayCount, char decimalSeparator);

// Whether a day cell's text can be read as a number, so that it has a DayNumber.
bool HoldsDayNumber(std::string_view dayText, char decimalSeparator);

// The days from a memorized date to another, from their DayNumbers; a distance that does not fit
// 32 bits throws "Range check error".
std::int32_t DaysBetween(std::int64_t dayNumber, std::int32_t memorizedDayNumber);

// The rows of the result grid, top to bottom, each its row's number in the grid.
enum ResultRow : int { kInDays, kInWeeks, kInMonths, kInHours, kInMinutes, kInSeconds };
inline constexpr std::array<ResultRow, 6> kResultRows = {kInDays,  kInWeeks,   kInMonths,
                                                         kInHours, kInMinutes, kInSeconds};

// The entry of the text table that labels a row: " In days:" .. " In seconds:".
constexpr int ResultRowLabel(ResultRow row) {
  return int{kResultRowLabels} + int{row};
}

// A distance of `days` days in the unit of a row, at full precision: weeks of 7 days, months of
// 30.435 days, hours of D * 24 in checked 32-bit arithmetic ("Integer overflow"), and minutes
// and seconds of those hours. The rows before the hours never fail.
Real DistanceIn(ResultRow row, std::int32_t days);

// The six texts of a distance of `days` days, each row's value in the general number format and
// cut by ClipTo14. The texts are produced one at a time so that a caller can show each before
// the next one is worked out, and a failure on the hours leaves the rows before them.
class DistanceTexts {
 public:
  DistanceTexts(std::int32_t days, char decimalSeparator);
  // The text of the grid's row `row`, 0..5 ("Range check error" for any other number); the
  // hours and the rows after them may throw "Integer overflow".
  std::string Row(int row) const;

 private:
  std::int32_t days_;
  char separator_;
};

}  // namespace dayvane
