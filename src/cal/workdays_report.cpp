// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/workdays_report.h"

#include "cal/counted_words.h"
#include "cal/date_text.h"
#include "cal/json.h"
#include "engine/date_arithmetic.h"

namespace dayvane {

// Counts the workdays between two dates with WorkdaysBetween and gives the result as one line or
// as a JSON object. The phrase is made before the form is chosen, because the JSON carries it
// under "texts" beside the plain number.
std::string WorkdaysReport(const CivilDate& from, const CivilDate& to, bool inclusive, bool json,
                           const CalContext& context) {
  const std::int64_t workdays = WorkdaysBetween(from, to, inclusive);
  const std::string text = Counted(workdays, kWorkdays, context.lang);
  if (json) {
    return JsonObject()
               .Add("from", DateJson(from))
               .Add("to", DateJson(to))
               .Add("workdays", std::to_string(workdays))
               .Add("inclusive", inclusive ? "true" : "false")
               .Add("texts", JsonObject().Add("workdays", JsonString(text)).Text())
               .Text() +
           "\n";
  }
  return text + "\n";
}

}  // namespace dayvane
