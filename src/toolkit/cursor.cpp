// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/cursor.h"

namespace dayvane {

// Gives a control the hand pointer; Default leaves its cursor untouched.
void SetCursor(QWidget& control, Cursor cursor) {
  if (cursor == Cursor::Hand) control.setCursor(Qt::PointingHandCursor);
}

}  // namespace dayvane
