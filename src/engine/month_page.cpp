// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/month_page.h"

#include "engine/calendar.h"

namespace dayvane {

// Fills a month's grid by putting each day number at the place DayPlace computes from the weekday
// of the 1st, so places without a day keep their initial zero.
MonthPage LayOutMonthPage(Month month, Year year) {
  const FirstWeekday first = FirstWeekdayOfMonth(month, year);
  MonthPage page{month, year, first.weekday, first.dayCount, {}};
  const std::int32_t days = DaysInMonth(month, year);
  for (std::int32_t day = 1; day <= days; ++day) {
    const PagePlace place = DayPlace(day, first.weekday);
    page.days[place.column - kPageFirstWeekColumn][place.row] = day;
  }
  return page;
}

}  // namespace dayvane
