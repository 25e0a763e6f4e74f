// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/civil_date.h"

namespace dayvane {

// The place of day `day` of month `month` (1..12) in its year: 1 January is day 1, 31 December
// day 365, or 366 in a leap year. For the years that a page reaches; never throws for them.
std::int32_t DayOfYear(Day day, Month month, Year year);

// The number of days of the year: 366 in a leap year, 365 otherwise.
std::int32_t DaysInYear(Year year);

}  // namespace dayvane
