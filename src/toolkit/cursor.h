// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace dayvane {

enum class Cursor { Default, Hand };

// The mouse pointer over a control: the hand marks what can be clicked.
void SetCursor(QWidget& control, Cursor cursor);

}  // namespace dayvane
