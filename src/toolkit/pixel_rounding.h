// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>

namespace dayvane {

// Rounding of pixel positions, done in integer arithmetic. Built for size, the windows' code
// would otherwise call the mathematics library's floor and ceil, and those calls alone bring
// another part of that library into memory as the first window is drawn. A value outside int's
// range (none of the windows' positions is) gives the nearest end of the range.

// The value moved into int's range, where a cast to int is defined; not a number gives the
// lowest int.
constexpr double IntoIntRange(double value) {
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  return value >= kLowest ? (value <= kHighest ? value : kHighest) : kLowest;
}

constexpr int FloorToInt(double value) {
  const double inRange = IntoIntRange(value);
  const int truncated = static_cast<int>(inRange);
  return inRange < truncated ? truncated - 1 : truncated;
}

constexpr int CeilToInt(double value) {
  const double inRange = IntoIntRange(value);
  const int truncated = static_cast<int>(inRange);
  return inRange > truncated ? truncated + 1 : truncated;
}

// Halves go up, as Qt rounds a fractional pixel edge.
constexpr int RoundHalfUp(double value) {
  return FloorToInt(value + 0.5);
}

static_assert(FloorToInt(-0.5) == -1 && CeilToInt(-0.5) == 0 && RoundHalfUp(-0.5) == 0);
static_assert(FloorToInt(1e12) == std::numeric_limits<int>::max());
static_assert(CeilToInt(-1e12) == std::numeric_limits<int>::min());

}  // namespace dayvane
