// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include "toolkit/control_events.h"
#include "toolkit/handler.h"

namespace dayvane {

// The base of every control of the windows: a Qt widget whose presses, clicks and mouse moves
// keep the rules of ControlEvents. The event guard is taken when the control is made.
template <class QtWidget>
class Control : public QtWidget, public ControlEventsHolder {
 public:
  void SetOnMouseMove(Handler handler) { events_.SetOnMouseMove(std::move(handler)); }
  EventGuard& Guard() const { return events_.Guard(); }

  // What assistive technology reads of the control. A changed name is told to it.
  void SetAccessibleName(const std::string& name) { events_.SetAccessibleName(name); }
  void SetAccessibleDescription(const std::string& description) {
    events_.SetAccessibleDescription(description);
  }
  // The role a control that Qt would not expose as what it is reads as, declared right after
  // the control is made; with a click, a push button gets a Press action that runs the click.
  void ReadsAs(QAccessible::Role role) { events_.ReadsAs(role); }
  // A control with a click that takes the focus from Tab only, never from a press, runs its click
  // from Space or Enter and shows a focus frame over itself while it has the focus.
  void JoinTabChain() { events_.JoinTabChain(); }
  // Gives the control its window's keyboard focus: the input once the window is active.
  void TakeFocus() { QtWidget::setFocus(Qt::OtherFocusReason); }

 protected:
  // A control's font and colours come from its own setters, the same on every control that has
  // them (SetBold, SetTextColor, SetFace), which keep the control in step with them: a label
  // sizes itself to its bold caption, a panel colours the caption it holds. Qt's setters are left
  // to the toolkit's own classes.
  using QtWidget::setFont;
  using QtWidget::setPalette;

  template <class... QtArguments>
  Control(EventGuard& guard, ControlRules rules, QtArguments&&... arguments)
      : QtWidget(std::forward<QtArguments>(arguments)...),
        ControlEventsHolder(*this, guard, rules) {}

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
  void keyPressEvent(QKeyEvent* event) override {
    if (events_.PassKeyOn(*event)) QtWidget::keyPressEvent(event);
  }
};

}  // namespace dayvane
