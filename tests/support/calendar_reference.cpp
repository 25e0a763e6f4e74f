// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/calendar_reference.h"

#include <cstdint>

#include "engine/checked_int.h"
#include "engine/failure.h"

namespace dayvane::reference {
namespace {

// The highest year that the leap test answers: 2147483647 - 400.
constexpr std::int32_t kLastAnsweredYear = 2147483247;

// Divisible by 4, and when divisible by 100 also by 400. A multiple of 100 (4 x 25) is a multiple
// of 400 (16 x 25) exactly when it is a multiple of 16, and the low bits of a two's-complement
// number tell divisibility by a power of two for negative years as for positive ones.
bool IsLeapYearByRule(std::int32_t year, LoopTally& tally) {
  ++tally.leapTests;
  if (year > kLastAnsweredYear) ThrowIntegerOverflow();
  const auto bits = static_cast<std::uint32_t>(year);
  const bool byFour = (bits & 3U) == 0;
  const bool century = year % 25 == 0 && byFour;
  return byFour && (!century || (bits & 15U) == 0);
}

// The knuckle rule: up to July the odd months have 31 days, from August the even ones; February
// is the exception, and a number that names no month counts 30 days.
std::int32_t DaysInMonthByTable(std::int32_t month, std::int32_t year, LoopTally& tally) {
  if (month == 2) return IsLeapYearByRule(year, tally) ? 29 : 28;
  if (month < 1 || month > 12) return 30;
  const bool oddMonth = month % 2 == 1;
  return (month <= 7) == oddMonth ? 31 : 30;
}

}  // namespace

FirstWeekday FirstWeekdayOfMonthByLoop(std::int32_t month, std::int32_t year, LoopTally& tally) {
  // The days from the 1st of the month to 1 January of the next year, and their remainder in
  // weeks.
  std::int32_t dayCount = 0;
  std::int32_t weekRemainder = 0;
  for (std::int32_t i = month; i <= 12; ++i) {
    ++tally.monthsCounted;
    dayCount = CheckedAdd(dayCount, DaysInMonthByTable(i, year, tally));
    weekRemainder = (weekRemainder + DaysInMonthByTable(i, year, tally)) % 7;
  }
  // Back by 2800 years (1022679 days, a whole number of weeks) until below 2003, at least once.
  do {
    ++tally.cycleSteps;
    year = CheckedAdd(year, -2800);
    dayCount = CheckedAdd(dayCount, -1022679);
  } while (year >= 2003);
  // Up again year by year to 2003, so that the count ends at 1 January 2004.
  while (year != 2003) {
    ++tally.walkUpSteps;
    year = CheckedAdd(year, 1);
    dayCount = CheckedAdd(dayCount, IsLeapYearByRule(year, tally) ? 366 : 365);
    weekRemainder = (weekRemainder + (IsLeapYearByRule(year, tally) ? 2 : 1)) % 7;
  }
  return {((7 - weekRemainder) + 3) % 7 + 1, dayCount};
}

FirstWeekday FirstWeekdayOfMonthByLoop(std::int32_t month, std::int32_t year) {
  LoopTally tally;
  return FirstWeekdayOfMonthByLoop(month, year, tally);
}

}  // namespace dayvane::reference
