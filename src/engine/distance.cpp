// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/distance.h"

#include "engine/checked_int.h"
#include "engine/failure.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

namespace dayvane {

namespace {

// Reads day cells as day numbers and writes the distance between two dates in six units. A cell's
// text becomes a 64-bit number in DayNumberOf, DaysBetween takes the memorized number from it and
// narrows the result to 32 bits, and DistanceTexts works out each row afresh from that day count.
// HoldsDayNumber tells beforehand whether a text would get through the conversion in DayNumberOf.
constexpr std::size_t kClipCharacters = 14;
constexpr Real kDaysPerWeek = 7;
constexpr Real kDaysPerMonth = 30.435L;
constexpr std::int32_t kHoursPerDay = 24;
constexpr Real kSixty = 60;

}  // namespace

std::string ClipTo14(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The count grows only at a byte that starts a character, so the cut falls right before the
    // 15th character and not inside a multi-byte one.
    if (StartsCharacter(text[at]) && ++characters > kClipCharacters) {
      return std::string(text.substr(0, at));
    }
  }
  return std::string(text);
}

std::int64_t DayNumberOf(std::string_view dayText, std::int32_t dayCount, char decimalSeparator) {
  // The subtraction is done in Real and rounding comes last: "2.5" with a day count of 0 gives 2,
  // the even neighbour.
  return RoundHalfEven(ParseReal(dayText, decimalSeparator) - dayCount);
}

bool HoldsDayNumber(std::string_view dayText, char decimalSeparator) {
  return TryParseReal(dayText, decimalSeparator).has_value();
}

std::int32_t DaysBetween(std::int64_t dayNumber, std::int32_t memorizedDayNumber) {
  std::int64_t days = 0;
  // Near the ends of the 64-bit range the subtraction itself can overflow, which must be caught
  // before the 32-bit check looks at the result.
  if (__builtin_sub_overflow(dayNumber, std::int64_t{memorizedDayNumber}, &days))
    ThrowRangeCheckError();
  return RangeCheckedInt32(days);
}

DistanceTexts::DistanceTexts(std::int32_t days, char decimalSeparator)
    : days_(days), separator_(decimalSeparator) {}

std::string DistanceTexts::Row(int row) const {
  constexpr int kRows = 6;
  if (row < 0 || row >= kRows) ThrowRangeCheckError();
  const Real days = days_;
  if (row == 0) return ClipTo14(FormatGeneral(std::int64_t{days_}));
  if (row == 1) return ClipTo14(FormatGeneral(days / kDaysPerWeek, separator_));
  if (row == 2) return ClipTo14(FormatGeneral(days / kDaysPerMonth, separator_));

  // Stands after the first three rows so that they still succeed when the hours overflow: 89478485
  // days, or 2147483640 hours, is the largest distance that fits.
  const std::int32_t hours = CheckedMul(days_, kHoursPerDay);
  if (row == 3) return ClipTo14(FormatGeneral(std::int64_t{hours}));
  const Real minutes = static_cast<Real>(hours) * kSixty;
  if (row == 4) return ClipTo14(FormatGeneral(minutes, separator_));
  return ClipTo14(FormatGeneral(minutes * kSixty, separator_));
}

}  // namespace dayvane
