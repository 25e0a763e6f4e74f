// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/calendar.h"

// The year-by-year count that the fast calendar arithmetic must reproduce exactly, values and
// failures alike. Written out step by step, with 32-bit checked arithmetic throughout; kept
// self-contained (its own leap rule and month table) so that it checks the engine rather than
// repeating it. A library of its own, linked by the engine tests and by the benchmark, never by
// the program.
namespace dayvane::reference {

// How often each step ran during one count.
struct LoopTally {
  std::int64_t monthsCounted = 0;
  std::int64_t cycleSteps = 0;
  std::int64_t walkUpSteps = 0;
  std::int64_t leapTests = 0;
};

FirstWeekday FirstWeekdayOfMonthByLoop(std::int32_t month, std::int32_t year, LoopTally& tally);
FirstWeekday FirstWeekdayOfMonthByLoop(std::int32_t month, std::int32_t year);

}  // namespace dayvane::reference
