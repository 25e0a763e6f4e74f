// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/operands.h"

#include <cctype>

#include "cal/usage_error.h"
#include "engine/calendar.h"
#include "engine/number_text.h"

namespace dayvane {

namespace {

constexpr std::int32_t kMonths = 12;
constexpr std::size_t kMostMonthOrDayDigits = 2;

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

// One or two digits; larger numbers are no month and no day anyway.
std::int32_t SmallNumber(std::string_view text) {
  if (!AllDigits(text) || text.size() > kMostMonthOrDayDigits) throw UsageError("not a number");
  std::int32_t value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::int32_t ParseMonthOperand(std::string_view text) {
  const std::int32_t month = SmallNumber(text);
  if (month < 1 || month > kMonths) throw UsageError("no such month");
  return month;
}

CivilDate ParseDateOperand(std::string_view text, char decimalSeparator) {
  // The year may carry a minus sign, so the month and the day are found from the end.
  const std::size_t dayDash = text.rfind('-');
  if (dayDash == std::string_view::npos || dayDash == 0) throw UsageError("not a date");
  const std::size_t monthDash = text.rfind('-', dayDash - 1);
  if (monthDash == std::string_view::npos) throw UsageError("not a date");
  const std::string_view yearText = text.substr(0, monthDash);
  const std::string_view digits = yearText.starts_with('-') ? yearText.substr(1) : yearText;
  if (!AllDigits(digits)) throw UsageError("not a date");
  const std::int32_t month = ParseMonthOperand(text.substr(monthDash + 1, dayDash - monthDash - 1));
  const std::int32_t day = SmallNumber(text.substr(dayDash + 1));
  const std::int32_t year = ParseYear(yearText, decimalSeparator);
  if (day < 1 || day > DaysInMonth(month, year)) throw UsageError("no such day");
  return {year, month, day};
}

}  // namespace dayvane
