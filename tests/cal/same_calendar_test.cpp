// SPDX-License-Identifier: GPL-3.0-or-later
// The years of the same calendar against a count of their own: the weekday of 1 January walked
// year by year from 2004, a Thursday, by the length of each year under the Gregorian rule.
#include "cal/same_calendar.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/failure.h"

namespace dayvane {
namespace {

bool GregorianLeap(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// 0 = Monday .. 6 = Sunday, for the years from `first` to `last`, walked from 2004 (a Thursday).
struct WalkedYears {
  std::int64_t first;
  std::vector<int> weekday;

  WalkedYears(std::int64_t from, std::int64_t to) : first(from), weekday(to - from + 1) {
    int day = 3;
    for (std::int64_t year = 2004; year >= from; --year) {
      if (year <= to) weekday[year - from] = day;
      day = (day + 7 - (GregorianLeap(year - 1) ? 2 : 1)) % 7;
    }
    day = 3;
    for (std::int64_t year = 2004; year <= to; ++year) {
      if (year >= from) weekday[year - from] = day;
      day = (day + (GregorianLeap(year) ? 2 : 1)) % 7;
    }
  }

  bool Same(std::int64_t a, std::int64_t b) const {
    return weekday[a - first] == weekday[b - first] && GregorianLeap(a) == GregorianLeap(b);
  }
};

TEST(SameCalendar, TheNearestOnEachSide) {
  const struct {
    std::int32_t year;
    std::int32_t before;
    std::int32_t after;
  } cases[] = {{2026, 2015, 2037}, {2024, 1996, 2052}, {2000, 1972, 2028}, {1900, 1894, 1906},
               {2100, 2094, 2106}, {0, -28, 28},       {-1, -7, 10}};
  for (const auto& c : cases) {
    const SameCalendar same = FindSameCalendar(c.year, 1);
    EXPECT_EQ(same.before, std::vector<std::int32_t>{c.before}) << c.year;
    EXPECT_EQ(same.after, std::vector<std::int32_t>{c.after}) << c.year;
  }
  const SameCalendar same = FindSameCalendar(2026, 3);
  EXPECT_EQ(same.before, (std::vector<std::int32_t>{2015, 2009, 1998}));
  EXPECT_EQ(same.after, (std::vector<std::int32_t>{2037, 2043, 2054}));
  EXPECT_EQ(same.firstWeekday, 4);
  EXPECT_FALSE(same.leap);
  EXPECT_TRUE(FindSameCalendar(2024, 1).leap);
}

// Every year of a stretch, with all its matches found by the walk, for stretches at the middle
// and at both ends of the range, where fewer than asked are left on one side.
TEST(SameCalendar, ExactlyTheWalkedMatchesAcrossTheRange) {
  constexpr int kCount = 4;
  const std::int64_t stretches[][2] = {{-1000, 3000},
                                       {kFirstWholeYear, kFirstWholeYear + 600},
                                       {kLastWholeYear - 600, kLastWholeYear}};
  for (const auto& stretch : stretches) {
    const WalkedYears walked(stretch[0] - 400, stretch[1] + 400);
    for (std::int64_t year = stretch[0]; year <= stretch[1]; ++year) {
      const SameCalendar same = FindSameCalendar(static_cast<std::int32_t>(year), kCount);
      std::vector<std::int32_t> before;
      std::vector<std::int32_t> after;
      for (std::int64_t other = year - 1;
           other >= kFirstWholeYear && other >= year - 400 * kCount && before.size() < kCount;
           --other)
        if (walked.Same(year, other)) before.push_back(static_cast<std::int32_t>(other));
      for (std::int64_t other = year + 1;
           other <= kLastWholeYear && other <= year + 400 * kCount && after.size() < kCount;
           ++other)
        if (walked.Same(year, other)) after.push_back(static_cast<std::int32_t>(other));
      ASSERT_EQ(same.before, before) << year;
      ASSERT_EQ(same.after, after) << year;
    }
  }
}

TEST(SameCalendar, TheWholeYearsAreThoseWhosePagesAllExist) {
  EXPECT_NO_THROW(FirstWeekdayOfMonth(1, kFirstWholeYear));
  EXPECT_THROW(FirstWeekdayOfMonth(1, kFirstWholeYear - 1), Failure);
  EXPECT_NO_THROW(FirstWeekdayOfMonth(12, kLastWholeYear));
  EXPECT_THROW(FirstWeekdayOfMonth(1, kLastWholeYear + 1), Failure);
  EXPECT_TRUE(FindSameCalendar(kFirstWholeYear, 2).before.empty());
  EXPECT_TRUE(FindSameCalendar(kLastWholeYear, 2).after.empty());
  EXPECT_EQ(FindSameCalendar(kFirstWholeYear, 2).after.size(), 2u);
  for (const std::int32_t year : {kFirstWholeYear - 1, kLastWholeYear + 1, INT32_MIN, INT32_MAX}) {
    try {
      FindSameCalendar(year, 1);
      ADD_FAILURE() << "no failure: " << year;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Text(), "Integer overflow");
    }
  }
}

}  // namespace
}  // namespace dayvane
