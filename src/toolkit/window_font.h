// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace dayvane {

inline constexpr int kWindowFontPointSize = 8;

// The window font: a narrow sans-serif at 8 points; bold and size variants of it.
QFont WindowFont();
QFont BoldFont(int pointSize = kWindowFontPointSize);

}  // namespace dayvane
