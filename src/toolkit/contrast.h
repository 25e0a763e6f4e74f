// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace dayvane {

// The least contrast at which a text reads (WCAG 2, level AA for text of normal size).
inline constexpr double kReadableContrast = 4.5;
// The same for smoothed text of the window font: its thin strokes seldom cover a whole pixel, so
// the pair of colours keeps a margin above that least contrast.
inline constexpr double kSmoothedTextContrast = 5;

// The contrast ratio of two colours as WCAG 2 measures it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The fill as it is when the text reads on it at `ratio`; otherwise the fill moved in small steps
// towards black under a light text, or towards white under a dark text, until it does. A text is
// light when it stands out more against black than against white.
QColor ReadableFill(QColor fill, const QColor& text, double ratio = kReadableContrast);

}  // namespace dayvane
