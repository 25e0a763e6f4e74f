// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calendar.h"

#include <limits>

#include "engine/day_count.h"
#include "engine/failure.h"
#include "engine/floor_division.h"

namespace dayvane {
namespace {

using Days = std::int64_t;

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// The year-by-year count steps back in cycles of seven eras.
constexpr std::int32_t kYearsPerCycle = 7 * 400;  // 2800
constexpr Days kDaysPerCycle = 7 * kDaysPerEra;   // 1022679
static_assert(kDaysPerCycle == 1022679);

// The leap test refuses the top 400 years of the 32-bit range.
constexpr std::int32_t kLastLeapTestYear = std::numeric_limits<std::int32_t>::max() - 400;

// Days from the 1st of `month` (1..12) of `year` to the reference day.
constexpr Days DaysToReferenceDay(std::int64_t year, std::int32_t month) {
  return kReferenceDay - DaysSinceMarchOfYearZero(year, month);  // [-784351564359, 784353028251]
}
static_assert(DaysToReferenceDay(2003, 12) == 31 && DaysToReferenceDay(2004, 3) == -60);
static_assert(DaysToReferenceDay(0, 1) == 731946 && DaysToReferenceDay(-1, 1) == 732311);

// Where the year-by-year count places the 1st of any month number: a number beyond 12 counts no
// month of the year, so it gives the next January; 0 and below count 30 days each before January.
constexpr Days DayCountOfMonth(std::int32_t month,
                               std::int32_t year) {  // [-784351564359, 848777537721]
  if (month > kMonthsPerYear) return DaysToReferenceDay(year + std::int64_t{1}, 1);
  if (month < 1) return DaysToReferenceDay(year, 1) + 30 * (1 - std::int64_t{month});
  return DaysToReferenceDay(year, month);
}

// Cycle steps of the year-by-year count: it takes years back 2800 at a time until they are
// below 2003, at least once.
constexpr std::int64_t CyclesBackBelow2003(std::int32_t year) {
  return year >= 2003 ? (year - 2003) / kYearsPerCycle + 1 : 1;  // [1, 766958]
}
static_assert(CyclesBackBelow2003(2002) == 1 && CyclesBackBelow2003(4802) == 1);
static_assert(CyclesBackBelow2003(4803) == 2 && CyclesBackBelow2003(5879202) == 2099);

// However long the rest of the year (it is never negative), 2099 cycle steps stay within 32 bits
// and 2100 may not: only from this year on can the cycle steps fail.
constexpr std::int32_t kFirstYearOf2100Cycles = 2003 + 2099 * kYearsPerCycle;  // 5879203
static_assert(CyclesBackBelow2003(kFirstYearOf2100Cycles - 1) * kDaysPerCycle <= -kInt32Min);
static_assert(CyclesBackBelow2003(kFirstYearOf2100Cycles) * kDaysPerCycle > -kInt32Min);

// The year-by-year count carries its day count in 32 bits through three phases and fails
// exactly where one of them leaves that range. Within each phase the count moves one way only,
// so checking where the phase ends is enough.
constexpr bool YearByYearCountOverflows(std::int32_t month, std::int32_t year, Days dayCount) {
  // First the months from the given one to December add up their lengths: the rest of the year.
  // It can exceed 32 bits only when it starts below January; it decides the cycle steps only
  // from 2100 of them on.
  if (month < 1 || year >= kFirstYearOf2100Cycles) {
    const Days restOfYear =
        dayCount - DaysToReferenceDay(year + std::int64_t{1}, 1);  // [0, 64424509836]
    if (restOfYear > kInt32Max) return true;
    if (restOfYear - CyclesBackBelow2003(year) * kDaysPerCycle < kInt32Min) return true;
  }
  // Each cycle step takes 2800 from the year, which must stay within 32 bits too.
  if (year < kInt32Min + kYearsPerCycle) return true;
  // Walking back up to 2003 adds the years again one by one, ending at the true count.
  return dayCount > kInt32Max;
}
// The leap test's own refusal (years above 2147483247, when February is counted) is never the
// only failure: the cycle steps of those years leave 32 bits from any rest of the year.
static_assert(kInt32Max - CyclesBackBelow2003(kLastLeapTestYear + 1) * kDaysPerCycle < kInt32Min);

}  // namespace

bool IsLeapYear(Year year) {
  if (year > kLastLeapTestYear) ThrowIntegerOverflow();
  // A zero remainder means divisibility for negative years too.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t DaysInMonth(Month month, Year year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    default:  // 4, 6, 9, 11 and any number that is no month
      return 30;
  }
}

FirstWeekday FirstWeekdayOfMonth(Month month, Year year) {
  const Days dayCount = DayCountOfMonth(month, year);
  if (YearByYearCountOverflows(month, year, dayCount)) ThrowIntegerOverflow();
  // A whole number of weeks before the reference Thursday (4) is a Thursday; each day more is a
  // weekday earlier.
  const std::int64_t weekday = FloorMod(3 - dayCount, 7) + 1;  // [1, 7]
  return {static_cast<std::int32_t>(weekday), static_cast<std::int32_t>(dayCount)};
}

}  // namespace dayvane
