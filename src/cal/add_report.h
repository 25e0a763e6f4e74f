// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cal/cal_context.h"

namespace dayvane {

// --add: the date `dateText` moved by each of `stepTexts` in turn, and its weekday, as text or as
// JSON. A step that leads out of the range throws CalFailure, naming the step and the date it
// was taken from; a date or step that is not written well throws UsageError.
std::string AddReport(const std::string& dateText, const std::vector<std::string>& stepTexts,
                      bool json, const CalContext& context);

}  // namespace dayvane
