// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel positions rounded in integers agree with the mathematics library on both sides of zero,
// on whole values and on halves, and end at int's range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "toolkit/pixel_rounding.h"

namespace dayvane {
namespace {

TEST(PixelRoundingTest, AgreesWithFloorCeilAndRoundingHalvesUp) {
  for (const double value :
       {-3.0, -2.5, -2.25, -1.0, -0.75,     -0.5, -0.25, -1e-9,       0.0,   1e-9,
        0.25, 0.5,  0.75,  1.0,  1.4999999, 1.5,  2.5,   7.999999999, 402.5, 1207.25}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(FloorToInt(value), static_cast<int>(std::floor(value)));
    EXPECT_EQ(CeilToInt(value), static_cast<int>(std::ceil(value)));
    EXPECT_EQ(RoundHalfUp(value), static_cast<int>(std::floor(value + 0.5)));
  }
}

TEST(PixelRoundingTest, GivesTheNearestEndOfIntsRangeOutsideIt) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  for (const double value : {1e10, 2147483648.0, std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(FloorToInt(value), kHighest);
    EXPECT_EQ(CeilToInt(value), kHighest);
    EXPECT_EQ(RoundHalfUp(value), kHighest);
  }
  for (const double value : {-1e10, -2147483649.0, -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(FloorToInt(value), kLowest);
    EXPECT_EQ(CeilToInt(value), kLowest);
    EXPECT_EQ(RoundHalfUp(value), kLowest);
  }
  // The ends themselves, and the halves next to them.
  EXPECT_EQ(FloorToInt(2147483646.5), 2147483646);
  EXPECT_EQ(CeilToInt(2147483646.5), kHighest);
  EXPECT_EQ(FloorToInt(-2147483647.5), kLowest);
  EXPECT_EQ(CeilToInt(-2147483647.5), -2147483647);
  EXPECT_EQ(FloorToInt(std::numeric_limits<double>::quiet_NaN()), kLowest);
}

}  // namespace
}  // namespace dayvane
