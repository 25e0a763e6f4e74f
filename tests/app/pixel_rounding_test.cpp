// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel positions rounded in integers agree with the mathematics library on both sides of zero,
// on whole values and on halves.
#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace dayvane
