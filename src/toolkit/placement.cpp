// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/placement.h"

namespace dayvane {

// Sets a control's object name, read as Latin-1, and its geometry in the parent's coordinates.
void Place(QWidget& control, const Placement& where) {
  control.setObjectName(QString::fromLatin1(where.name));
  control.setGeometry(where.left, where.top, where.width, where.height);
}

}  // namespace dayvane
