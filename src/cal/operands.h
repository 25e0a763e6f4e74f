// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "cal/environment.h"
#include "engine/texts.h"

namespace dayvane {

// A month written as a number 1..12 (at most two digits), or named in English or Russian, in full
// or by its first three letters, in any case ("sep", "September", "сен", "Сентябрь"); the names
// are the text table's. Anything else throws UsageError.
std::int32_t ParseMonthOperand(std::string_view text, const Texts& texts);

// A date written Y-M-D with an astronomical year ("2004-3-1", "0-12-31", "-5877607-07-01"), or
// "today" (also "сегодня"), which is `today`. A text of another shape, a month outside 1..12 or a
// day outside the month throws UsageError; the year goes through the year conversion and fails
// like it ("Range check error").
CivilDate ParseDateOperand(std::string_view text, char decimalSeparator, const CivilDate& today);

}  // namespace dayvane
