// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/contrast.h"

#include <algorithm>

namespace dayvane {

namespace {
// x to the power 2.4 for x in (0, 1], as x squared times the fifth root of x squared. The root
// is found by Newton's method, which from 1 falls to it without overshooting. The grids work out
// their selection colour at the first paint, where std::pow would bring the mathematics
// library's power tables and code into memory for this alone (about 230 KB).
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

// One step of 4 % towards white: each channel comes 4 % of its distance to full nearer.
QColor TowardsWhite(const QColor& fill) {
  const auto step = [](float channel) { return channel + (1 - channel) * 0.04f; };
  return QColor::fromRgbF(step(fill.redF()), step(fill.greenF()), step(fill.blueF()));
}

// One step of 4 % towards black: the value falls by 4 %, the hue stays.
QColor TowardsBlack(const QColor& fill) {
  return fill.darker(104);
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableFill(QColor fill, const QColor& text, double ratio) {
  // A light text reads best on black, a dark one on white.
  const bool lightText = ContrastRatio(text, Qt::black) >= ContrastRatio(text, Qt::white);
  // After 100 steps the fill is within 2 % of black or white, where the steps end and where the
  // text reads best.
  for (int step = 0; step < 100 && ContrastRatio(fill, text) < ratio; ++step)
    fill = lightText ? TowardsBlack(fill) : TowardsWhite(fill);
  return fill;
}

}  // namespace dayvane
