// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace dayvane {

// The whole years whose twelve pages exist: the range of pages begins in July -5877607 and ends
// in December 5879202.
inline constexpr std::int32_t kFirstWholeYear = -5877606;
inline constexpr std::int32_t kLastWholeYear = 5879202;

// The years whose every page is the page of `year`: the same weekday on 1 January and the same
// number of days.
struct SameCalendar {
  std::int32_t year;
  bool leap;
  std::int32_t firstWeekday;         // of 1 January, 1 = Monday .. 7 = Sunday
  std::vector<std::int32_t> before;  // nearest first; fewer than asked at the start of the range
  std::vector<std::int32_t> after;   // nearest first; fewer than asked at the end of the range
};

// The `count` nearest years of the same calendar on each side of `year`, searched year by year
// within the whole years of the range. A year outside them throws "Integer overflow", as its
// pages do.
SameCalendar FindSameCalendar(std::int32_t year, int count);

}  // namespace dayvane
