// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace dayvane {

// 32-bit signed arithmetic whose every result is checked: leaving the range throws
// "Integer overflow".
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b);
std::int32_t CheckedMul(std::int32_t a, std::int32_t b);

// A wider whole number narrowed to 32 bits; outside the range throws "Range check error".
std::int32_t RangeCheckedInt32(std::int64_t value);

}  // namespace dayvane
