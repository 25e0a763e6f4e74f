#pragma once

#include <utility>

#include <QMouseEvent>

#include "toolkit/control_events.h"
#include "toolkit/handler.h"

namespace dayvane {

// The base of every control of the windows: a Qt widget whose presses, clicks and mouse moves
// keep the rules of ControlEvents. The event guard is taken when the control is made.
template <class QtWidget>
class Control : public QtWidget {
 public:
  void SetOnMouseMove(Handler handler) { events_.SetOnMouseMove(std::move(handler)); }
  EventGuard& Guard() const { return events_.Guard(); }

 protected:
  template <class... QtArguments>
  Control(EventGuard& guard, ControlRules rules, QtArguments&&... arguments)
      : QtWidget(std::forward<QtArguments>(arguments)...), events_(*this, guard, rules) {}

  void mousePressEvent(QMouseEvent* event) override {
    if (events_.PassPressOn(*event)) QtWidget::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (events_.PassReleaseOn(*event)) QtWidget::mouseReleaseEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    QtWidget::mouseMoveEvent(event);
    events_.Moved(*event);
  }

  ControlEvents events_;
};

}  // namespace dayvane
