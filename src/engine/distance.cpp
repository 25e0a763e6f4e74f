// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/distance.h"

#include "engine/checked_int.h"
#include "engine/failure.h"
#include "engine/number_text.h"
#include "engine/utf8.h"

namespace dayvane {

namespace {

// Works out how far apart two days are and writes it in six units. A day cell's text becomes a
// DayNumber, DaysBetween subtracts two of them into 32 bits, and DistanceTexts turns that distance
// into one clipped text per row on request.
constexpr std::size_t kClipCharacters = 14;
constexpr Real kDaysPerWeek = 7;
constexpr Real kDaysPerMonth = 30.435L;
constexpr std::int32_t kHoursPerDay = 24;
constexpr Real kSixty = 60;

}  // namespace

std::string ClipTo14(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The cut falls where the fifteenth character starts, so the fourteenth keeps all its bytes.
    if (StartsCharacter(text[at]) && ++characters > kClipCharacters) {
      return std::string(text.substr(0, at));
    }
  }
  return std::string(text);
}

std::int64_t DayNumberOf(std::string_view dayText, std::int32_t dayCount, char decimalSeparator) {
  // The page's day count is negative after the reference month: 1 February 2004 has -31, so its
  // day 1 gives 32.
  return RoundHalfEven(ParseReal(dayText, decimalSeparator) - dayCount);
}

bool HoldsDayNumber(std::string_view dayText, char decimalSeparator) {
  return TryParseReal(dayText, decimalSeparator).has_value();
}

std::int32_t DaysBetween(std::int64_t dayNumber, std::int32_t memorizedDayNumber) {
  std::int64_t days = 0;
  // The 64-bit subtraction itself may overflow, so it is checked before the narrowing.
  if (__builtin_sub_overflow(dayNumber, std::int64_t{memorizedDayNumber}, &days))
    ThrowRangeCheckError();
  return RangeCheckedInt32(days);
}

DistanceTexts::DistanceTexts(std::int32_t days, char decimalSeparator)
    : days_(days), separator_(decimalSeparator) {}

Real DistanceIn(ResultRow row, std::int32_t days) {
  const Real wholeDays = days;
  switch (row) {
    case kInDays:
      return wholeDays;
    case kInWeeks:
      return wholeDays / kDaysPerWeek;
    case kInMonths:
      return wholeDays / kDaysPerMonth;
    default:
      break;
  }
  // The 32-bit product holds up to 89478485 days either way (2147483640 hours); one day more
  // throws, for minutes and seconds too.
  const Real hours = CheckedMul(days, kHoursPerDay);
  if (row == kInHours) return hours;
  const Real minutes = hours * kSixty;
  return row == kInMinutes ? minutes : minutes * kSixty;
}

// Every whole value of a row has at most 13 digits, so the general format writes it as its digits.
std::string DistanceTexts::Row(int row) const {
  if (row < 0 || row >= static_cast<int>(kResultRows.size())) ThrowRangeCheckError();
  return ClipTo14(FormatGeneral(DistanceIn(kResultRows[row], days_), separator_));
}

}  // namespace dayvane
