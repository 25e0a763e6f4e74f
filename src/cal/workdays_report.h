// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cal/cal_context.h"

namespace dayvane {

// --workdays: the Monday-to-Friday days from the earlier date up to the later one, negative when
// `to` comes first, the later date counted too when `inclusive`, as text or as JSON. Both dates
// lie within the range.
std::string WorkdaysReport(const CivilDate& from, const CivilDate& to, bool inclusive, bool json,
                           const CalContext& context);

}  // namespace dayvane
