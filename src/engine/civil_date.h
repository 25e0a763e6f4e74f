// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <type_traits>

namespace dayvane {

// One part of a date as a value of its own type. A bare number becomes a year, a month or a day
// wherever one is asked for, as tables of dates write them, but no part becomes another: a year
// never stands where a month is asked for, nor a day where a year is. Each part gives its number
// back wherever a number is asked for, so that the arithmetic stays in plain 32 and 64 bits.
template <typename Part>
class DatePart {
 public:
  constexpr DatePart() = default;
  constexpr DatePart(std::int32_t number) : number_(number) {}
  constexpr operator std::int32_t() const { return number_; }
  // The next year, month or day, counted in plain 32 bits as the number itself.
  constexpr DatePart& operator++() { return *this = number_ + 1; }

 private:
  std::int32_t number_ = 0;
};

using Year = DatePart<struct YearPart>;    // astronomical: 0 is the year before 1
using Month = DatePart<struct MonthPart>;  // 1 = January .. 12 = December
using Day = DatePart<struct DayPart>;      // of the month, 1..31

static_assert(std::is_convertible_v<std::int32_t, Month> && std::is_convertible_v<Month, int>);
static_assert(!std::is_convertible_v<Year, Month> && !std::is_convertible_v<Month, Year>);
static_assert(!std::is_convertible_v<Day, Month> && !std::is_convertible_v<Day, Year>);
static_assert(sizeof(Year) == sizeof(std::int32_t) && std::is_trivially_copyable_v<Year>);

inline constexpr std::int32_t kMonthsPerYear = 12;

// A day of the Gregorian calendar with an astronomical year.
struct CivilDate {
  Year year;
  Month month;
  Day day;

  bool operator==(const CivilDate&) const = default;
};

// The first and the last day of the range of pages: July -5877607 to December 5879202.
inline constexpr CivilDate kFirstDate{-5877607, 7, 1};
inline constexpr CivilDate kLastDate{5879202, 12, 31};

}  // namespace dayvane
