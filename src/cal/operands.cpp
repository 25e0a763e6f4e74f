// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/operands.h"

#include <optional>
#include <string>

#include "cal/letter_case.h"
#include "cal/usage_error.h"
#include "cal/usage_reasons.h"
#include "engine/calendar.h"
#include "engine/number_text.h"
#include "engine/text_entry.h"

namespace dayvane {

namespace {

// Turns the month and date operands of the command line into numbers, or throws UsageError with
// the reason. A month is tried as a number first and then as a name; a date is split at its last
// two dashes, checked for shape, and only then for range. The year's value is left to ParseYear,
// whose errors pass through.
constexpr std::int32_t kMonths = 12;
constexpr std::size_t kMostMonthOrDayDigits = 2;

bool AllDigits(std::string_view text) {
  // Without this an empty part, like the month in "2004--1", would count as a number.
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// One or two digits; larger numbers are no month and no day anyway.
std::optional<std::int32_t> SmallNumber(std::string_view text) {
  // The limit of two digits also keeps the sum below from overflowing.
  if (!AllDigits(text) || text.size() > kMostMonthOrDayDigits) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

std::optional<std::int32_t> MonthNamed(std::string_view text, const Texts& texts) {
  const std::string small = SmallLetters(text);
  // Both languages are tried whatever the output language is, so "сен" works with English output.
  for (const Lang lang : {kEnglish, kRussian})
    for (std::int32_t month = 1; month <= kMonths; ++month)
      if (small == SmallLetters(texts.At(lang, kMonthNames + month - 1)) ||
          small == SmallLetters(texts.At(lang, kMonthAbbreviations + month - 1)))
        return month;
  return std::nullopt;
}

}  // namespace

std::int32_t ParseMonthOperand(std::string_view text, const Texts& texts) {
  std::optional<std::int32_t> month = SmallNumber(text);
  if (!month) month = MonthNamed(text, texts);
  if (!month || *month < 1 || *month > kMonths) throw UsageError(NoSuchMonth(text));
  return *month;
}

CivilDate ParseDateOperand(std::string_view text, char decimalSeparator, const CivilDate& today) {
  if (text == "today" || text == "сегодня") return today;
  // The year may carry a minus sign, so the month and the day are found from the end.
  const std::size_t dayDash = text.rfind('-');
  // A dash only at the front, as in "-5", is a sign. Stopping here also keeps dayDash - 1 below
  // from wrapping around.
  if (dayDash == std::string_view::npos || dayDash == 0) throw UsageError(NotADate(text));
  // In "-5877607-07-01" the dashes found are at 11 and 8, which leaves "-5877607" as the year.
  const std::size_t monthDash = text.rfind('-', dayDash - 1);
  if (monthDash == std::string_view::npos) throw UsageError(NotADate(text));
  const std::string_view yearText = text.substr(0, monthDash);
  const std::string_view digits = yearText.starts_with('-') ? yearText.substr(1) : yearText;
  const std::optional<std::int32_t> month =
      SmallNumber(text.substr(monthDash + 1, dayDash - monthDash - 1));
  const std::optional<std::int32_t> day = SmallNumber(text.substr(dayDash + 1));
  if (!AllDigits(digits) || !month || !day) throw UsageError(NotADate(text));
  if (*month < 1 || *month > kMonths) throw UsageError(NoSuchDateMonth(text));
  const std::int32_t year = ParseYear(yearText, decimalSeparator);
  const std::int32_t days = DaysInMonth(*month, year);
  // The month was checked before DaysInMonth was asked; 2004-2-30 fails here with 29 as the
  // month's length.
  if (*day < 1 || *day > days) throw UsageError(NoSuchDateDay(text, days));
  return {year, *month, *day};
}

}  // namespace dayvane
