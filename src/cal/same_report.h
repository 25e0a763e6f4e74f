// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "cal/cal_context.h"

namespace dayvane {

// --same: the nearest years before and after `year` whose calendar is the same, `count` on each
// side, nearest first, as text or as JSON. A year whose pages are not all in the range throws
// CalFailure, saying so.
std::string SameReport(std::int32_t year, int count, bool json, const CalContext& context);

}  // namespace dayvane
