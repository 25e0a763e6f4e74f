// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/span_report.h"

#include "cal/counted_words.h"
#include "cal/date_text.h"
#include "cal/json.h"
#include "engine/date_arithmetic.h"

namespace dayvane {

// Words the distance between two dates as two lines of text or as one JSON object. SpanBetween
// does the counting, and both phrases are made before the form is chosen, because the JSON carries
// them too, under "texts", beside the plain numbers.
std::string SpanReport(const CivilDate& from, const CivilDate& to, bool inclusive, bool json,
                       const CalContext& context) {
  const DateSpan span = SpanBetween(from, to, inclusive);
  const Lang lang = context.lang;
  const std::string parts = Counted(span.years, kYears, lang) + ", " +
                            Counted(span.months, kMonths, lang) + ", " +
                            Counted(span.days, kDays, lang);
  // The whole phrase depends on the language, not one word of it: Russian puts its word before the
  // count, English puts "in all" after it.
  const std::string total = lang == kRussian ? "всего " + Counted(span.totalDays, kDays, lang)
                                             : Counted(span.totalDays, kDays, lang) + " in all";
  if (json) {
    // Add is given ready JSON: numbers, true or false and the nested object go in as they are,
    // while phrases need JsonString first.
    return JsonObject()
               .Add("from", DateJson(from))
               .Add("to", DateJson(to))
               .Add("years", std::to_string(span.years))
               .Add("months", std::to_string(span.months))
               .Add("days", std::to_string(span.days))
               .Add("totalDays", std::to_string(span.totalDays))
               .Add("inclusive", inclusive ? "true" : "false")
               .Add("texts", JsonObject()
                                 .Add("span", JsonString(parts))
                                 .Add("totalDays", JsonString(total))
                                 .Text())
               .Text() +
           "\n";
  }
  return parts + "\n" + total + "\n";
}

}  // namespace dayvane
