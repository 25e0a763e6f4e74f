// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "cal/cal_context.h"

namespace dayvane {

// The page of one month, as text or as JSON. Throws "Integer overflow" for a month outside the
// range of pages (before July -5877607, after December 5879202).
std::string MonthReport(Month month, Year year, bool weekNumbers, bool json,
                        const CalContext& context);

// The page of `month` of `year` with `before` months before it and `after` months after it, each
// titled with its month and year, three across (-3, -A, -B), as text or as JSON. Every page is
// worked out before anything is written; a month outside the range fails as a whole
// ("Integer overflow").
std::string MonthsReport(Month month, Year year, int before, int after, bool weekNumbers, bool json,
                         const CalContext& context);

// The twelve pages of a year, three across, as text or as JSON. Every page is worked out before
// anything is written, so a year with a month outside the range fails as a whole.
std::string YearReport(Year year, bool weekNumbers, bool json, const CalContext& context);

}  // namespace dayvane
