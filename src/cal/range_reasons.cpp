// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/range_reasons.h"

#include <string>

#include "cal/date_text.h"
#include "cal/same_calendar.h"
#include "cal/usage_reasons.h"

namespace dayvane {

namespace {

// Words the range failures in English and Russian, in the order of Message's fields. The bounds
// are written out once, when the program starts, and shared by the messages that name a date.
const std::string kFirst = DateText(kFirstDate);
const std::string kLast = DateText(kLastDate);

}  // namespace

Message DateBeforeRange(std::string_view text) {
  return {Quoted(text) + " is before the range's first date, " + kFirst,
          Quoted(text) + " — раньше первой даты диапазона, " + kFirst};
}

Message DateAfterRange(std::string_view text) {
  return {Quoted(text) + " is after the range's last date, " + kLast,
          Quoted(text) + " — позже последней даты диапазона, " + kLast};
}

// The step is quoted as it was typed, while the start is a date written anew by DateText.
// `forward` alone picks the bound that is named; nothing here checks the step against it.
Message StepLeavesRange(std::string_view step, const CivilDate& from, bool forward) {
  const std::string start = Quoted(step) + " from " + DateText(from);
  const std::string russianStart = Quoted(step) + " от " + DateText(from);
  if (forward)
    return {start + " goes past the range's last date, " + kLast,
            russianStart + " уходит дальше последней даты диапазона, " + kLast};
  return {start + " goes before the range's first date, " + kFirst,
          russianStart + " уходит раньше первой даты диапазона, " + kFirst};
}

Message YearWithoutAllPages(std::int32_t year) {
  // The years named are those with all their pages, not the years of the range's end dates: the
  // range opens in July of -5877607, so that year lacks January to June.
  const std::string years =
      std::to_string(kFirstWholeYear) + " to " + std::to_string(kLastWholeYear);
  const std::string russianYears =
      "от " + std::to_string(kFirstWholeYear) + " до " + std::to_string(kLastWholeYear);
  return {"not all the pages of " + std::to_string(year) +
              " are in the range: --same takes the years " + years,
          "не все страницы года " + std::to_string(year) + " есть в диапазоне: --same берёт годы " +
              russianYears};
}

}  // namespace dayvane
