// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane {

// Rounding of pixel positions, which lie far inside int's range, done in integer arithmetic.
// Built for size, the windows' code would otherwise call the mathematics library's floor and
// ceil, and those calls alone bring another part of that library into memory as the first
// window is drawn.
constexpr int FloorToInt(double value) {
  const int truncated = static_cast<int>(value);
  return value < truncated ? truncated - 1 : truncated;
}

constexpr int CeilToInt(double value) {
  const int truncated = static_cast<int>(value);
  return value > truncated ? truncated + 1 : truncated;
}

// Halves go up, as Qt rounds a fractional pixel edge.
constexpr int RoundHalfUp(double value) {
  return FloorToInt(value + 0.5);
}

}  // namespace dayvane
