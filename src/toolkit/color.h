// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace dayvane {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The light system colours the windows were drawn for. Where a text or a fill has a fixed
// colour, the other colour of that pair takes its value from here, so that the pair reads the
// same on a dark desktop as on a light one.
inline constexpr Rgb kLightWindowText{0, 0, 0};
inline constexpr Rgb kLightButtonFace{240, 240, 240};

}  // namespace dayvane
