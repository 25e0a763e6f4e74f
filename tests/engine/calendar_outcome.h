// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace dayvane {

// What one call of the first-weekday arithmetic gives, as text: "weekday 4, day count 0", or the
// text of the failure it throws. Comparing outcomes compares values and failures alike.
std::string FastOutcome(std::int32_t month, std::int32_t year);
std::string LoopOutcome(std::int32_t month, std::int32_t year);

}  // namespace dayvane
