// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/mouse_button.h"

namespace dayvane {

// Maps Qt's button through a switch whose default also takes the side buttons: Qt::BackButton
// gives kLeft.
MouseButton MouseButtonFromQt(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return MouseButton::kRight;
    case Qt::MiddleButton:
      return MouseButton::kMiddle;
    default:
      return MouseButton::kLeft;
  }
}

}  // namespace dayvane
