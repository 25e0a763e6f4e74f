// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cal/cal_context.h"
#include "cal/environment.h"

namespace dayvane {

// The six rows of the result grid for the distance from `from` to `to` (positive when `to` is
// later), as text or as JSON. The dates are numbered as the date memory numbers them: `from` is
// memorized, `to` selected. Throws what the windows throw for the same dates ("Integer overflow"
// for a month outside the range of pages or for hours beyond 32 bits, "Range check error" for a
// distance beyond 32 bits); every row is worked out before anything is written.
std::string DistanceReport(const CivilDate& from, const CivilDate& to, bool json,
                           const CalContext& context);

}  // namespace dayvane
