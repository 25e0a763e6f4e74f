// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control_events.h"

namespace dayvane {

namespace {
// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both have to be
// tested.
bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}
}  // namespace

ControlEvents::ControlEvents(QWidget& control, EventGuard& guard, ControlRules rules)
    : control_(control), guard_(guard), rules_(rules) {}

// While a control's Qt widget is being made or taken apart, the cast sees that widget alone.
ControlEvents* ControlEvents::Of(QObject& object) {
  // The two bases are unrelated types, so only a run-time cast can get from the widget to its
  // holder; a plain Qt widget gives null.
  auto* holder = dynamic_cast<ControlEventsHolder*>(&object);
  return holder != nullptr ? &holder->events_ : nullptr;
}

const ControlEvents* ControlEvents::Of(const QObject& object) {
  const auto* holder = dynamic_cast<const ControlEventsHolder*>(&object);
  return holder != nullptr ? &holder->events_ : nullptr;
}

void ControlEvents::JoinTabChain() {
  inTabChain_ = true;
  control_.setFocusPolicy(Qt::TabFocus);
}

bool ControlEvents::PassKeyOn(QKeyEvent& event) {
  // The keypad's Enter carries KeypadModifier, which would otherwise make it look like a key with
  // a modifier. Auto-repeats go on to Qt, so holding a key down clicks once.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier || event.isAutoRepeat()) return true;
  // Space is left out for a push button because Qt turns it into a click itself; taking it here as
  // well would run the handler twice.
  const bool clicks = (inTabChain_ && rules_.clickSource == ClickSource::kRelease &&
                       (IsEnter(event) || event.key() == Qt::Key_Space)) ||
                      (rules_.clickSource == ClickSource::kQtControl && IsEnter(event));
  if (!clicks) return true;
  event.accept();
  Click();
  return false;
}

void ControlEvents::SetAccessibleName(const std::string& name) {
  const QString text = QString::fromStdString(name);
  // Setting the same name again stops here, so it is not announced as a change.
  if (control_.accessibleName() == text) return;
  // Qt tells assistive technology of the new name.
  control_.setAccessibleName(text);
}

void ControlEvents::SetAccessibleDescription(const std::string& description) {
  const QString text = QString::fromStdString(description);
  if (control_.accessibleDescription() == text) return;
  control_.setAccessibleDescription(text);
}

void ControlEvents::SetOnMouseMove(Handler handler) {
  onMouseMove_ = std::move(handler);
  control_.setMouseTracking(static_cast<bool>(onMouseMove_));
}

bool ControlEvents::TakeFocusForPress() {
  // Moving the focus runs the exit of the control that loses it before setFocus returns, so a
  // failure there shows as a higher count: 3 before and 4 after gives false.
  const auto failuresBefore = guard_.FailureCount();
  control_.setFocus(Qt::MouseFocusReason);
  return guard_.FailureCount() == failuresBefore;
}

void ControlEvents::ClickAsPress() {
  const bool takesFocus = rules_.pressFocus != PressFocus::kUntouched;
  // After a mouse or key press the control already has the focus, so no second exit is provoked;
  // otherwise a failed exit returns before the handler runs.
  if (takesFocus && !control_.hasFocus() && !TakeFocusForPress()) return;
  Click();
}

bool ControlEvents::PassPressOn(QMouseEvent& event) {
  const bool takesFocus =
      rules_.pressFocus == PressFocus::kTakeFirstOnAnyPress ||
      (rules_.pressFocus == PressFocus::kTakeFirstOnLeftPress && event.button() == Qt::LeftButton);
  // This comes before leftPressed_ is set and before Qt sees the press, so an abandoned press does
  // not arm a click for its release.
  if (takesFocus && !TakeFocusForPress()) {
    event.accept();
    return false;
  }
  if (rules_.clickSource != ClickSource::kRelease) return true;
  // A press of another button clears the flag: left down, then right down, and letting go of the
  // left no longer clicks.
  leftPressed_ = event.button() == Qt::LeftButton;
  event.accept();
  return false;
}

bool ControlEvents::PassReleaseOn(QMouseEvent& event) {
  if (rules_.clickSource != ClickSource::kRelease) return true;
  // The release must land on the control too, so dragging off cancels the click. On a control 80
  // pixels wide, x = 79 is inside and x = 80 is outside.
  const bool click = leftPressed_ && event.button() == Qt::LeftButton &&
                     control_.rect().contains(event.position().toPoint());
  // The flag is reset before the handler runs, so whatever the handler starts finds no press
  // pending.
  leftPressed_ = false;
  event.accept();
  if (click) Click();
  return false;
}

void ControlEvents::Moved(QMouseEvent& event) {
  if (!onMouseMove_) {
    if (event.buttons() != Qt::NoButton) event.accept();
    return;
  }
  event.accept();
  guard_.Run(onMouseMove_);
}

}  // namespace dayvane
