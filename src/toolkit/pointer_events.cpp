/*
 * Turns mouse events into guarded handler calls: Press remembers a left press, and Release makes
 * it a click if the left button comes up inside the control.
 */
#include "toolkit/pointer_events.h"

namespace dayvane {

void PointerEvents::SetOnMouseMove(Handler handler) {
  onMouseMove_ = std::move(handler);
  control_.setMouseTracking(true);
}

void PointerEvents::Press(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void PointerEvents::Release(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton &&
                     control_.rect().contains(event->position().toPoint());
  // Cleared before the handler runs, so that no press is still pending during it.
  pressed_ = false;
  event->accept();
  if (click) guard_.Run(onClick_);
}

void PointerEvents::Move(QMouseEvent* event) {
  if (!onMouseMove_) {
    event->ignore();
    return;
  }
  event->accept();
  guard_.Run(onMouseMove_);
}

}  // namespace dayvane
