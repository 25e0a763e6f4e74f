// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace dayvane {

// The window font: a narrow sans-serif at 8 points; bold and size variants of it.
QFont WindowFont();
QFont BoldFont(int pointSize = 8);

}  // namespace dayvane
