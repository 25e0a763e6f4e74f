// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrast_ratio.h"

#include <algorithm>
#include <cmath>

namespace dayvane::testing {

// Weighs a colour's linearized sRGB channels into one luminance and compares two colours by it.
double Luminance(QColor colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
  // Sorting makes the argument order irrelevant and keeps the ratio at 1 or more.
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace dayvane::testing
