#pragma once

#include <QMouseEvent>
#include <QWidget>

#include "toolkit/event_guard.h"
#include "toolkit/handler.h"

namespace dayvane {

// Clicks and mouse moves of a control (a grid uses only the moves). A click is a left press and
// release on the control. A move reaches the control only when it listens for moves; otherwise
// the control does not track the mouse, and a move over it goes nowhere.
class PointerEvents {
 public:
  PointerEvents(QWidget& control, EventGuard& guard) : control_(control), guard_(guard) {}

  void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
  void SetOnMouseMove(Handler handler);

  void Press(QMouseEvent* event);
  void Release(QMouseEvent* event);
  void Move(QMouseEvent* event);

 private:
  QWidget& control_;
  EventGuard& guard_;
  bool pressed_ = false;
  Handler onClick_;
  Handler onMouseMove_;
};

}  // namespace dayvane
