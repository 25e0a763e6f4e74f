// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/floor_division.h"

namespace dayvane {

inline constexpr std::int64_t kDaysPerEra = 400 * 365 + 97;  // 146097: 97 leap days in 400 years
static_assert(kDaysPerEra % 7 == 0);                         // so each era starts on one weekday

// The one day-count hub: days from 1 March of year 0 to the 1st of `month` (1..12) of `year`.
// Years are counted from 1 March here, so that the leap day ends its year; January and February
// belong to the year before. The ranges noted are those of every 32-bit year.
constexpr std::int64_t DaysSinceMarchOfYearZero(std::int64_t year, std::int32_t month) {
  const std::int64_t marchYear = year - (month <= 2 ? 1 : 0);                // [-2^31-1, 2^31]
  const std::int64_t era = FloorDiv(marchYear, 400);                         // [-5368710, 5368709]
  const auto yearOfEra = static_cast<std::uint64_t>(marchYear - era * 400);  // [0, 399]
  const auto monthFromMarch =
      static_cast<std::uint64_t>(month > 2 ? month - 3 : month + 9);  // [0, 11]
  // 153 = 31 + 30 + 31 + 30 + 31, March to July; the months repeat that pattern
  const std::uint64_t dayOfYear = (153 * monthFromMarch + 2) / 5;  // [0, 337]
  const std::uint64_t dayOfEra =                                   // [0, 146068]
      yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPerEra + static_cast<std::int64_t>(dayOfEra);  // [-784352296365, 784352296580]
}

// 1 January 2004, a Thursday, where all day counting starts.
inline constexpr std::int64_t kReferenceDay = DaysSinceMarchOfYearZero(2004, 1);
static_assert(kReferenceDay - DaysSinceMarchOfYearZero(1970, 1) == 34 * 365 + 8);

}  // namespace dayvane
