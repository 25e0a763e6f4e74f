// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/checked_int.h"

#include <limits>

#include "engine/failure.h"

namespace dayvane {

// Sums and products go through the compiler's overflow builtins and narrowing through a
// comparison, so a wrapped or truncated result throws and never reaches a caller.
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
  std::int32_t result;
  if (__builtin_add_overflow(a, b, &result)) ThrowIntegerOverflow();
  return result;
}

std::int32_t CheckedMul(std::int32_t a, std::int32_t b) {
  std::int32_t result;
  if (__builtin_mul_overflow(a, b, &result)) ThrowIntegerOverflow();
  return result;
}

std::int32_t RangeCheckedInt32(std::int64_t value) {
  // Both limits are compared in 64 bits, before the cast can drop high bits.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    ThrowRangeCheckError();
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace dayvane
