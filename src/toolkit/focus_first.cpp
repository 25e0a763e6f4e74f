/*
 * Gives a pressed control the focus, detecting a failed exit by comparing the guard's failure
 * count around setFocus, which sends its focus events before returning, and translates Qt's mouse
 * buttons.
 */
#include "toolkit/focus_first.h"

namespace dayvane {

bool TakeFocusForPress(QWidget& control, const EventGuard& guard) {
  const auto failuresBefore = guard.FailureCount();
  control.setFocus(Qt::MouseFocusReason);
  return guard.FailureCount() == failuresBefore;
}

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
