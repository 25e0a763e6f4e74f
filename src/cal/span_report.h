// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cal/cal_context.h"

namespace dayvane {

// --span: the years, months and days from `from` to `to` and the days in all, the later date
// counted too when `inclusive`, as text or as JSON. Both dates lie within the range.
std::string SpanReport(const CivilDate& from, const CivilDate& to, bool inclusive, bool json,
                       const CalContext& context);

}  // namespace dayvane
