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

// The fill as it is when the text reads on it at `ratio`; otherwise the fill made darker (under a
// light text) or lighter (under a dark text) in small steps until it does.
QColor ReadableFill(QColor fill, const QColor& text, double ratio = kReadableContrast);

}  // namespace dayvane
