#include "reference/calendar_reference.h"

#include <limits>

#include "engine/checked_int.h"
#include "engine/failure.h"

namespace dayvane::reference {
namespace {

bool IsLeapYearByRule(std::int32_t year, LoopTally& tally) {
  ++tally.leapTests;
  if (year > std::numeric_limits<std::int32_t>::max() - 400) ThrowIntegerOverflow();
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t DaysInMonthByTable(std::int32_t month, std::int32_t year, LoopTally& tally) {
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
      return IsLeapYearByRule(year, tally) ? 29 : 28;
    default:
      return 30;
  }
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
    year = CheckedSub(year, 2800);
    dayCount = CheckedSub(dayCount, 1022679);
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
