#include "toolkit/control_events.h"

namespace dayvane {

ControlEvents::ControlEvents(QWidget& control, EventGuard& guard, ControlRules rules)
    : control_(control), moveSurface_(&control), guard_(guard), rules_(rules) {}

void ControlEvents::SetOnMouseMove(Handler handler) {
  onMouseMove_ = std::move(handler);
  moveSurface_->setMouseTracking(static_cast<bool>(onMouseMove_));
}

bool ControlEvents::TakeFocusForPress() {
  const auto failuresBefore = guard_.FailureCount();
  control_.setFocus(Qt::MouseFocusReason);
  return guard_.FailureCount() == failuresBefore;
}

bool ControlEvents::PassPressOn(QMouseEvent& event) {
  const bool takesFocus =
      rules_.pressFocus == PressFocus::TakeFirstOnAnyPress ||
      (rules_.pressFocus == PressFocus::TakeFirstOnLeftPress && event.button() == Qt::LeftButton);
  if (takesFocus && !TakeFocusForPress()) {
    event.accept();
    return false;
  }
  if (rules_.clickSource != ClickSource::Release) return true;
  leftPressed_ = event.button() == Qt::LeftButton;
  event.accept();
  return false;
}

bool ControlEvents::PassReleaseOn(QMouseEvent& event) {
  if (rules_.clickSource != ClickSource::Release) return true;
  const bool click = leftPressed_ && event.button() == Qt::LeftButton &&
                     control_.rect().contains(event.position().toPoint());
  leftPressed_ = false;
  event.accept();
  if (click) Click();
  return false;
}

void ControlEvents::Moved(QMouseEvent& event) {
  if (!onMouseMove_) return;
  event.accept();
  guard_.Run(onMouseMove_);
}

}  // namespace dayvane
