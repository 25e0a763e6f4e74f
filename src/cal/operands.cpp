// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/operands.h"

#include <algorithm>
#include <optional>
#include <string>

#include "cal/cal_failure.h"
#include "cal/letter_case.h"
#include "cal/range_reasons.h"
#include "cal/usage_error.h"
#include "cal/usage_reasons.h"
#include "engine/calendar.h"
#include "engine/digits.h"
#include "engine/number_text.h"
#include "engine/text_entry.h"

namespace dayvane {

namespace {

constexpr std::size_t kMostMonthOrDayDigits = 2;
constexpr std::string_view kStepUnits = "dwmy";
// A year beyond the range on either side, where a year's digits stop being counted.
constexpr std::int64_t kYearBeyondRange = 10'000'000'000;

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
  for (const Lang lang : {kEnglish, kRussian})
    for (std::int32_t month = 1; month <= kMonthsPerYear; ++month)
      if (small == SmallLetters(texts.At(lang, kMonthNames + month - 1)) ||
          small == SmallLetters(texts.At(lang, kMonthAbbreviations + month - 1)))
        return month;
  return std::nullopt;
}

bool IsToday(std::string_view text) {
  return text == "today" || text == "сегодня";
}

// A date's three parts as written: the year's text (digits, perhaps after a minus sign), the
// month and the day (one or two digits each, the month 1..12).
struct DateParts {
  std::string_view year;
  Month month;
  Day day;
};

DateParts SplitDate(std::string_view text) {
  // The year may carry a minus sign, so the month and the day are found from the end.
  const std::size_t dayDash = text.rfind('-');
  if (dayDash == std::string_view::npos || dayDash == 0) throw UsageError(NotADate(text));
  const std::size_t monthDash = text.rfind('-', dayDash - 1);
  if (monthDash == std::string_view::npos) throw UsageError(NotADate(text));
  const std::string_view yearText = text.substr(0, monthDash);
  const std::string_view digits = yearText.starts_with('-') ? yearText.substr(1) : yearText;
  const std::optional<std::int32_t> month =
      SmallNumber(text.substr(monthDash + 1, dayDash - monthDash - 1));
  const std::optional<std::int32_t> day = SmallNumber(text.substr(dayDash + 1));
  if (!AllDigits(digits) || !month || !day) throw UsageError(NotADate(text));
  if (*month < 1 || *month > kMonthsPerYear) throw UsageError(NoSuchDateMonth(text));
  return {yearText, *month, *day};
}

void CheckDay(std::string_view text, const DateParts& parts, Year year) {
  const std::int32_t days = DaysInMonth(parts.month, year);
  if (parts.day < 1 || parts.day > days) throw UsageError(NoSuchDateDay(text, days));
}

}  // namespace

Month ParseMonthOperand(std::string_view text, const Texts& texts) {
  std::optional<std::int32_t> month = SmallNumber(text);
  if (!month) month = MonthNamed(text, texts);
  if (!month || *month < 1 || *month > kMonthsPerYear) throw UsageError(NoSuchMonth(text));
  return *month;
}

CivilDate ParseDateOperand(std::string_view text, char decimalSeparator,
                           const Deferred<CivilDate>& today) {
  if (IsToday(text)) return today.Get();
  const DateParts parts = SplitDate(text);
  const Year year = ParseYear(parts.year, decimalSeparator);
  CheckDay(text, parts, year);
  return {year, parts.month, parts.day};
}

CivilDate ParseRangeDateOperand(std::string_view text, const Deferred<CivilDate>& today) {
  if (IsToday(text)) return today.Get();
  const DateParts parts = SplitDate(text);
  // The digits as a whole number, kept once they are beyond the range.
  const bool negative = parts.year.starts_with('-');
  std::int64_t size = 0;
  for (const char c : parts.year.substr(negative ? 1 : 0))
    size = std::min<std::int64_t>(size * 10 + (c - '0'), kYearBeyondRange);
  const std::int64_t year = negative ? -size : size;
  if (year < kFirstDate.year) throw CalFailure(DateBeforeRange(text));
  if (year > kLastDate.year) throw CalFailure(DateAfterRange(text));
  const CivilDate date{static_cast<std::int32_t>(year), parts.month, parts.day};
  CheckDay(text, parts, date.year);
  if (!InDateRange(date)) throw CalFailure(DateBeforeRange(text));
  return date;
}

DateStep ParseStepOperand(std::string_view text) {
  const bool hasSign = text.starts_with('+') || text.starts_with('-');
  const std::string_view digits = hasSign && text.size() > 2 ? text.substr(1, text.size() - 2) : "";
  const char unit = text.empty() ? '\0' : text.back();
  if (!AllDigits(digits) || kStepUnits.find(unit) == std::string_view::npos)
    throw UsageError(NoSuchStep(text));
  std::int64_t count = 0;
  for (const char c : digits) count = std::min(count * 10 + (c - '0'), kLargestStepCount);
  return {text.front() == '-' ? -count : count, static_cast<StepUnit>(unit)};
}

}  // namespace dayvane
