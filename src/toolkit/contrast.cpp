// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/contrast.h"

#include <algorithm>

namespace dayvane {

namespace {
// x to the power 2.4 for x in (0, 1], as x squared times the fifth root of x squared. The root
// is found by Newton's method, which from 1 falls to it without overshooting: the grids check
// their selection colour on every paint, and the first paint of the program would otherwise
// bring the mathematics library's power tables into memory for this alone.
double PowerTwoPointFour(double x) {
  const double square = x * x;
  double root = 1;
  for (int step = 0; step < 64; ++step) {
    const double fourth = root * root * root * root;
    const double next = (4 * root + square / fourth) / 5;
    if (next >= root) break;
    root = next;
  }
  return square * root;
}

// WCAG 2's relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : PowerTwoPointFour((channel + 0.055) / 1.055);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableFill(QColor fill, const QColor& text, double ratio) {
  const bool darken = Luminance(text) > Luminance(fill);
  // Each step moves the fill's value by 4 %; black or white, where the steps end, reads best.
  for (int step = 0; step < 100 && ContrastRatio(fill, text) < ratio; ++step)
    fill = darken ? fill.darker(104) : fill.lighter(104);
  return fill;
}

}  // namespace dayvane
