// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/mouse_button.h"

namespace dayvane {

// Maps Qt's button to the toolkit's own; side buttons and Qt::NoButton reach the default and come
// out as Left.
MouseButton MouseButtonFromQt(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

}  // namespace dayvane
