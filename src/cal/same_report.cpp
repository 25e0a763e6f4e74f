// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/same_report.h"

#include <algorithm>
#include <vector>

#include "cal/cal_failure.h"
#include "cal/json.h"
#include "cal/message.h"
#include "cal/range_reasons.h"
#include "cal/same_calendar.h"
#include "cal/text_width.h"
#include "engine/number_text.h"

namespace dayvane {

namespace {

// Builds the answer to --same in one of two forms from a single search. SameReport checks the
// year, lets FindSameCalendar fill both lists, then hands them to YearList for text or to
// YearArray for JSON. Both forms draw on the same heading and label messages, so their wording
// agrees in either language.
Message Heading(std::int32_t year) {
  return {"The same calendar as " + FormatGeneral(year) + ":",
          "Тот же календарь, что у " + FormatGeneral(year) + " года:"};
}

const Message kBefore{"before:", "раньше:"};
const Message kAfter{"after:", "позже:"};
const Message kNone{"none", "нет"};

// An empty list gives the word for none, so a label never stands alone on its line.
std::string YearList(const std::vector<std::int32_t>& years, Lang lang) {
  if (years.empty()) return kNone.In(lang);
  std::string text;
  for (const std::int32_t year : years) {
    if (!text.empty()) text += ' ';
    text += FormatGeneral(year);
  }
  return text;
}

// The years go in as bare digits, which makes them JSON numbers rather than strings.
std::string YearArray(const std::vector<std::int32_t>& years) {
  std::vector<std::string> values;
  for (const std::int32_t year : years) values.push_back(std::to_string(year));
  return JsonArray(values);
}

}  // namespace

std::string SameReport(std::int32_t year, int count, bool json, const CalContext& context) {
  // This test must come before FindSameCalendar, which refuses the same years with a plain integer
  // overflow; here the message can name the year.
  if (year < kFirstWholeYear || year > kLastWholeYear) throw CalFailure(YearWithoutAllPages(year));
  const SameCalendar same = FindSameCalendar(year, count);
  const Lang lang = context.lang;
  const std::string heading = Heading(year).In(lang);
  if (json) {
    return JsonObject()
               .Add("year", std::to_string(same.year))
               .Add("leap", same.leap ? "true" : "false")
               .Add("firstWeekday", std::to_string(same.firstWeekday))
               .Add("before", YearArray(same.before))
               .Add("after", YearArray(same.after))
               .Add("labels", JsonObject()
                                  .Add("heading", JsonString(heading))
                                  .Add("before", JsonString(kBefore.In(lang)))
                                  .Add("after", JsonString(kAfter.In(lang)))
                                  .Text())
               .Text() +
           "\n";
  }
  // Measured in columns, since a Cyrillic letter takes two bytes. "before:" has 7 columns and
  // "after:" 6, so the width is 8 and both lists start in one column.
  const std::size_t width = std::max(Columns(kBefore.In(lang)), Columns(kAfter.In(lang))) + 1;
  return heading + "\n  " + PadRight(kBefore.In(lang), width) + YearList(same.before, lang) +
         "\n  " + PadRight(kAfter.In(lang), width) + YearList(same.after, lang) + "\n";
}

}  // namespace dayvane
