// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cal/cal_context.h"

namespace dayvane {

// What "About Year" shows for the year text `yearText` while the page of `shownMonth` is shown:
// the upper table (year, days, animal, colour, element), the heading, the four eras and the cycle
// text, as text or as JSON. The year goes through the year conversion; the failures are those of
// the window ("'%s' is not a valid floating point value", "Range check error", "Integer
// overflow"), and nothing is written when one happens.
std::string AboutReport(std::string_view yearText, Month shownMonth, bool json,
                        const CalContext& context);

}  // namespace dayvane
