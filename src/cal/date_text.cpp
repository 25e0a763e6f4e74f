// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/date_text.h"

#include "cal/json.h"

namespace dayvane {

namespace {

// Writes a date as Y-M-D text or as a JSON object of plain numbers. TwoDigits splits tens from
// units, 7 into 0 and 7, which works only from 0 to 99.
std::string TwoDigits(std::int32_t value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

std::string DateText(const CivilDate& date) {
  return std::to_string(date.year) + "-" + TwoDigits(date.month) + "-" + TwoDigits(date.day);
}

std::string DateJson(const CivilDate& date) {
  return JsonObject()
      .Add("year", std::to_string(date.year))
      .Add("month", std::to_string(date.month))
      .Add("day", std::to_string(date.day))
      .Text();
}

}  // namespace dayvane
