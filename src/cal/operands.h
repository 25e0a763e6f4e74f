// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "cal/deferred.h"
#include "cal/environment.h"
#include "engine/date_arithmetic.h"
#include "engine/texts.h"

namespace dayvane {

// A month written as a number 1..12 (at most two digits), or named in English or Russian, in full
// or by its first three letters, in any case ("sep", "September", "сен", "Сентябрь"); the names
// are the text table's. Anything else throws UsageError.
Month ParseMonthOperand(std::string_view text, const Texts& texts);

// A date written Y-M-D with an astronomical year ("2004-3-1", "0-12-31", "-5877607-07-01"), or
// "today" (also "сегодня"), which is `today`. A text of another shape, a month outside 1..12 or a
// day outside the month throws UsageError; the year goes through the year conversion and fails
// like it ("Range check error").
CivilDate ParseDateOperand(std::string_view text, char decimalSeparator,
                           const Deferred<CivilDate>& today);

// A date of the modes that work over the whole range, written as above: the year is its digits
// as a whole number. A text of another shape, a month outside 1..12 or a day outside the month
// throws UsageError; a date before kFirstDate or after kLastDate throws CalFailure.
CivilDate ParseRangeDateOperand(std::string_view text, const Deferred<CivilDate>& today);

// A step of --add: '+' or '-', digits, and d, w, m or y for days, weeks, months or years
// ("+1m", "-03d"). A count beyond kLargestStepCount is taken as that count, which leaves the
// range just as surely. Anything else throws UsageError.
DateStep ParseStepOperand(std::string_view text);

}  // namespace dayvane
