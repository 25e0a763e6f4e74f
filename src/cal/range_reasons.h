// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "cal/message.h"
#include "engine/civil_date.h"

namespace dayvane {

// Why a date or a year that is written well lies beyond the range of pages, in both languages:
// the failures of the modes that work over the whole range.
Message DateBeforeRange(std::string_view text);
Message DateAfterRange(std::string_view text);
// A step of --add, as written, that leads from `from` out of the range; `forward` for a step
// that goes past its end.
Message StepLeavesRange(std::string_view step, const CivilDate& from, bool forward);
// --same at a year some of whose pages are not in the range.
Message YearWithoutAllPages(std::int32_t year);

}  // namespace dayvane
