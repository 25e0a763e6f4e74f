// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/distance_report.h"

#include <array>
#include <cstdint>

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

constexpr int kRows = 6;
constexpr std::array<const char*, kRows> kRowNames = {"days",  "weeks",   "months",
                                                      "hours", "minutes", "seconds"};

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
  std::array<std::string, kRows> values;
  for (int row = 0; row < kRows; ++row) values[row] = shown.Row(row);

  if (json) {
    // The full values at double precision; the texts as the result grid shows them.
    const std::int64_t hours = std::int64_t{days} * 24;
    const std::array<std::string, kRows> numbers = {
        std::to_string(days),
        JsonNumber(static_cast<double>(days) / 7.0),
        JsonNumber(static_cast<double>(static_cast<Real>(std::int64_t{days} * 1000) / 30435.0L)),
        std::to_string(hours),
        std::to_string(hours * 60),
        std::to_string(hours * 3600)};
    JsonObject object;
    object.Add("from", DateJson(from)).Add("to", DateJson(to));
    JsonObject labels;
    for (int row = 0; row < kRows; ++row) {
      object.Add(kRowNames[row], numbers[row]);
      labels.Add(kRowNames[row], JsonString(TrimmedLeft(context.Text(kResultRowLabels + row))));
    }
    JsonObject texts;
    for (int row = 0; row < kRows; ++row) texts.Add(kRowNames[row], JsonString(values[row]));
    return object.Add("labels", labels.Text()).Add("texts", texts.Text()).Text() + "\n";
  }

  std::size_t labelColumns = 0;
  for (int row = 0; row < kRows; ++row)
    labelColumns = std::max(labelColumns, Columns(context.Text(kResultRowLabels + row)));
  std::string text;
  for (int row = 0; row < kRows; ++row)
    text += PadRight(context.Text(kResultRowLabels + row), labelColumns + 1) + values[row] + "\n";
  return text;
}

}  // namespace dayvane
