// SPDX-License-Identifier: GPL-3.0-or-later
// WCAG 2's relative luminance and contrast ratio, which the colour tests measure text by.
#pragma once

#include <QColor>

namespace dayvane::testing {

double Luminance(QColor colour);
// From 1 (the same luminance) to 21 (black on white).
double Contrast(QColor a, QColor b);

}  // namespace dayvane::testing
