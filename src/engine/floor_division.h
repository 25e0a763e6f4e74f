// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace dayvane {

// Division rounding towards minus infinity, so that eras, weeks and cycles before a reference
// point are counted like those after it ('/' rounds towards zero). The divisor is positive.
constexpr std::int64_t FloorDiv(std::int64_t dividend, std::int64_t divisor) {
  return (dividend >= 0 ? dividend : dividend - (divisor - 1)) / divisor;
}
static_assert(FloorDiv(7, 2) == 3 && FloorDiv(-7, 2) == -4 && FloorDiv(-8, 2) == -4);
static_assert(FloorDiv(0, 400) == 0 && FloorDiv(-1, 400) == -1 && FloorDiv(399, 400) == 0);
static_assert(FloorDiv(-400, 400) == -1 && FloorDiv(-401, 400) == -2);
static_assert(FloorDiv(-2147483649, 400) == -5368710 && FloorDiv(2147483648, 400) == 5368709);

// The remainder that goes with FloorDiv: always in [0, divisor).
constexpr std::int64_t FloorMod(std::int64_t dividend, std::int64_t divisor) {
  const std::int64_t remainder = dividend % divisor;  // (-divisor, divisor)
  return remainder < 0 ? remainder + divisor : remainder;
}
static_assert(FloorMod(-1, 7) == 6 && FloorMod(-7, 7) == 0 && FloorMod(8, 7) == 1);
static_assert(FloorMod(-15, 7) == 6 && FloorMod(-2147483648, 7) == 5);
static_assert(FloorMod(-2147483646, 12) == 6 && FloorMod(2147483651, 10) == 1);

}  // namespace dayvane
