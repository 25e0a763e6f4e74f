// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "engine/civil_date.h"

namespace dayvane {

// Date arithmetic over the whole range of pages, kFirstDate to kLastDate, in 64 bits. Every date
// given to these functions lies within the range.

bool InDateRange(const CivilDate& date);

enum class StepUnit : char { kDays = 'd', kWeeks = 'w', kMonths = 'm', kYears = 'y' };

struct DateStep {
  std::int64_t count;  // negative steps go back; at most kLargestStepCount in size
  StepUnit unit;
};

// A step larger than this leaves the range from any date of it, whatever its unit, so a count
// needs no more: a larger one may be taken as this one.
inline constexpr std::int64_t kLargestStepCount = 1'000'000'000'000'000;

// The date `step` leads to from `from`, or nothing when it leaves the range (past its end for a
// positive count, before its start for a negative one). A month or year step keeps the day of
// the month, and a day past the end of the month it lands in becomes that month's last day:
// 2004-01-31 +1m is 2004-02-29, 2004-02-29 +1y is 2005-02-28.
std::optional<CivilDate> AddStep(const CivilDate& from, const DateStep& step);

// Years, months and days from `from` to `to`: `from` plus the years and months (under the
// month-end rule of AddStep), plus the days, is `to`. All three have the sign of the way from
// `from` to `to`, months are at most 11 in size, and years and months are as large as that
// allows (2004-01-31 to 2004-03-01 is 0 years, 1 month, 1 day). `totalDays` is the days from
// `from` to `to`; `inclusive` counts the later date too, one day more in the same direction.
struct DateSpan {
  std::int64_t years;
  std::int64_t months;
  std::int64_t days;
  std::int64_t totalDays;
};
DateSpan SpanBetween(const CivilDate& from, const CivilDate& to, bool inclusive);

// The Monday-to-Friday days from the earlier date up to the later one, the later one not
// counted unless `inclusive`; negative when `to` comes before `from`. O(1).
std::int64_t WorkdaysBetween(const CivilDate& from, const CivilDate& to, bool inclusive);

}  // namespace dayvane
