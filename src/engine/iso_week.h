// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/civil_date.h"

namespace dayvane {

// The ISO 8601 week number (1..53) of the week in column `column` (1..6) of the page of month
// `month` (1..12) of `year`, whose 1st falls on `firstWeekday`. The columns are Monday-first
// weeks, so each is one ISO week: the week of its Thursday, counted in the Thursday's year, which
// may be the year before or after. Never throws for a page that exists.
std::int32_t IsoWeekOfPageColumn(Month month, Year year, std::int32_t firstWeekday, int column);

// The ISO 8601 week number of day `day` of month `month` (1..12) of `year`: the week of its
// column on the month's page. Throws "Integer overflow" for a month without a page, as
// FirstWeekdayOfMonth does.
std::int32_t IsoWeekOfDate(Day day, Month month, Year year);

}  // namespace dayvane
