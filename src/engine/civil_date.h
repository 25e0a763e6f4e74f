// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace dayvane {

// A day of the Gregorian calendar with an astronomical year (0 is the year before 1).
struct CivilDate {
  std::int32_t year;
  std::int32_t month;  // 1..12
  std::int32_t day;    // 1..31

  bool operator==(const CivilDate&) const = default;
};

// The first and the last day of the range of pages: July -5877607 to December 5879202.
inline constexpr CivilDate kFirstDate{-5877607, 7, 1};
inline constexpr CivilDate kLastDate{5879202, 12, 31};

}  // namespace dayvane
