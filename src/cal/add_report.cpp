// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/add_report.h"

#include <array>

#include "cal/cal_failure.h"
#include "cal/date_text.h"
#include "cal/json.h"
#include "cal/message.h"
#include "cal/operands.h"
#include "cal/range_reasons.h"
#include "engine/date_arithmetic.h"
#include "engine/day_index.h"

namespace dayvane {

namespace {

// Monday has to stay first: the weekday number runs from 1 for Monday to 7 for Sunday and is used
// less one as the index, so 7 picks entry 6.
const std::array<Message, 7> kWeekdayNames = {
    Message{"Monday", "понедельник"}, Message{"Tuesday", "вторник"}, Message{"Wednesday", "среда"},
    Message{"Thursday", "четверг"},   Message{"Friday", "пятница"},  Message{"Saturday", "суббота"},
    Message{"Sunday", "воскресенье"}};

}  // namespace

// The steps are taken from left to right, each from the date the one before reached. The report is
// put together only after the last step, so a failure leaves no partial text.
std::string AddReport(const std::string& dateText, const std::vector<std::string>& stepTexts,
                      bool json, const CalContext& context) {
  const CivilDate from = ParseRangeDateOperand(dateText, context.today);
  // Every step is read before any is taken, so that a step written wrongly is a usage error even
  // where an earlier one leaves the range.
  std::vector<DateStep> steps;
  // Both lists keep the same order and length, so one index finds a step and its wording.
  for (const std::string& text : stepTexts) steps.push_back(ParseStepOperand(text));
  CivilDate date = from;
  for (std::size_t at = 0; at < steps.size(); ++at) {
    const std::optional<CivilDate> next = AddStep(date, steps[at]);
    // The message gets the step as it was typed, the date reached so far rather than the starting
    // date, and the direction: a count of 5 gives true, -5 false.
    if (!next) throw CalFailure(StepLeavesRange(stepTexts[at], date, steps[at].count > 0));
    date = *next;
  }
  const std::int32_t weekday = WeekdayOfDayIndex(DayIndexOf(date));
  const std::string& weekdayName = kWeekdayNames[weekday - 1].In(context.lang);

  if (json) {
    std::vector<std::string> stepObjects;
    // Steps are written from their parsed values, not as typed; the unit's enumerator value is
    // itself the character shown.
    for (const DateStep& step : steps)
      stepObjects.push_back(
          JsonObject()
              .Add("count", std::to_string(step.count))
              .Add("unit", JsonString(std::string(1, static_cast<char>(step.unit))))
              .Text());
    // Add takes finished JSON, so numbers go in bare while text must pass through JsonString
    // first.
    return JsonObject()
               .Add("from", DateJson(from))
               .Add("steps", JsonArray(stepObjects))
               .Add("to", DateJson(date))
               .Add("weekday", std::to_string(weekday))
               .Add("texts", JsonObject()
                                 .Add("to", JsonString(DateText(date)))
                                 .Add("weekday", JsonString(weekdayName))
                                 .Text())
               .Text() +
           "\n";
  }
  return DateText(date) + " " + weekdayName + "\n";
}

}  // namespace dayvane
