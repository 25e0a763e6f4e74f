// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/distance_report.h"

#include <array>
#include <cstdint>
#include <vector>

#include "cal/date_text.h"
#include "cal/json.h"
#include "cal/text_width.h"
#include "engine/calendar.h"
#include "engine/checked_int.h"
#include "engine/distance.h"
#include "engine/number_text.h"
#include "engine/text_entry.h"
#include "engine/trimmed.h"

namespace dayvane {

namespace {

// The JSON field of each row of the result grid.
constexpr std::array<const char*, kResultRows.size()> kRowNames = {"days",  "weeks",   "months",
                                                                   "hours", "minutes", "seconds"};

// A row's full value: the whole numbers as they are, weeks and months at double precision.
std::string ValueJson(ResultRow row, std::int32_t days) {
  const Real value = DistanceIn(row, days);
  if (row == kInWeeks || row == kInMonths) return JsonNumber(static_cast<double>(value));
  return std::to_string(static_cast<std::int64_t>(value));
}

// The DayNumber of a date as the day grid gives it: its page's day count and the text of its
// day cell.
std::int64_t DayNumberOfDate(const CivilDate& date, char decimalSeparator) {
  const std::int32_t dayCount = FirstWeekdayOfMonth(date.month, date.year).dayCount;
  return DayNumberOf(FormatGeneral(date.day), dayCount, decimalSeparator);
}

}  // namespace

std::string DistanceReport(const CivilDate& from, const CivilDate& to, bool json,
                           const CalContext& context) {
  const char separator = context.DecimalSeparator();
  const std::int32_t memorized = RangeCheckedInt32(DayNumberOfDate(from, separator));
  const std::int32_t days = DaysBetween(DayNumberOfDate(to, separator), memorized);
  const DistanceTexts shown(days, separator);
  std::array<std::string, kResultRows.size()> values;
  for (const ResultRow row : kResultRows) values[row] = shown.Row(row);

  if (json) {
    // The full values; the texts as the result grid shows them.
    JsonObject object;
    object.Add("from", DateJson(from)).Add("to", DateJson(to));
    JsonObject labels;
    for (const ResultRow row : kResultRows) {
      object.Add(kRowNames[row], ValueJson(row, days));
      labels.Add(kRowNames[row], JsonString(TrimmedLeft(context.Text(ResultRowLabel(row)))));
    }
    JsonObject texts;
    for (const ResultRow row : kResultRows) texts.Add(kRowNames[row], JsonString(values[row]));
    return object.Add("labels", labels.Text()).Add("texts", texts.Text()).Text() + "\n";
  }

  std::vector<LabelledValue> lines;
  for (const ResultRow row : kResultRows)
    lines.push_back({context.Text(ResultRowLabel(row)), values[row]});
  return LabelledLines(lines);
}

}  // namespace dayvane
