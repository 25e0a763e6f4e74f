// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "toolkit/event_guard.h"
#include "toolkit/handler.h"

namespace dayvane {

// What a press does with the keyboard focus.
enum class PressFocus {
  // The press leaves the focus to the control's focus policy: panels, images and labels take
  // none, an edit box takes it as any edit box does.
  kUntouched,
  // The press first gives the control the focus, and is abandoned when the control that lost
  // it failed on its exit. A push button takes it from a left press, a grid from any press.
  kTakeFirstOnLeftPress,
  kTakeFirstOnAnyPress,
};

// Where a control's click comes from.
enum class ClickSource {
  kNone,       // the control has no click
  kRelease,    // a left press and a left release on the control, as the toolkit tells them
  kQtControl,  // the Qt control reports its own click (a push button)
};

struct ControlRules {
  PressFocus pressFocus;
  ClickSource clickSource;
};

// The rules every control of the windows keeps for presses, clicks and mouse moves, in one
// place. Each control owns one and hands it its mouse events; the event guard runs every
// handler.
//
// A move reaches a control only when a handler listens: then the control tracks the mouse, takes
// the move and runs the handler. Without a handler the control does not track the mouse, so Qt
// drops a move over it without passing it on to the control beneath, the window included; a move
// with a button held, which Qt brings to the control that took the press, stops at that control,
// as the control has captured the mouse.
class ControlEvents {
 public:
  ControlEvents(QWidget& control, EventGuard& guard, ControlRules rules);

  EventGuard& Guard() const { return guard_; }

  void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
  void SetOnMouseMove(Handler handler);

  // A press: false when the Qt control must not see it, because it was abandoned or because the
  // click is told here.
  bool PassPressOn(QMouseEvent& event);
  // A release: false when the click is told here and the Qt control must not see it.
  bool PassReleaseOn(QMouseEvent& event);
  // After the Qt control has had the move.
  void Moved(QMouseEvent& event);
  // A key: false when the Qt control must not see it, because it ran the click here. Space and
  // Enter click a control that joined the Tab chain; Enter clicks a push button, as Space does.
  bool PassKeyOn(QKeyEvent& event);
  // Runs the click handler.
  void Click() { guard_.Run(onClick_); }
  // A click that may come without a press on the control (a screen reader's Press action): where
  // a press takes the focus, the click first takes it as a press does, unless the control has it
  // already, and is abandoned when the control that lost it failed on its exit.
  void ClickAsPress();
  bool HasClick() const { return static_cast<bool>(onClick_); }

  void JoinTabChain();

  void SetAccessibleName(const std::string& name);
  void SetAccessibleDescription(const std::string& description);
  // The role that a control reads as from its creation, where its Qt base reads as something
  // else (a window, a panel, an image that is pressed as a button); declared when the control is
  // made, before any interface exists, so it makes none.
  void ReadsAs(QAccessible::Role role) { accessibleRole_ = role; }
  std::optional<QAccessible::Role> AccessibleRole() const { return accessibleRole_; }
  // The control events of a widget made as a control; null for any other widget, and while a
  // control's Qt widget is still being made or already being taken apart.
  static ControlEvents* Of(QObject& object);
  static const ControlEvents* Of(const QObject& object);

 private:
  // Gives the control the focus, as a press on it does before anything else. False when the
  // control that lost the focus failed on its exit: the press is then abandoned too.
  bool TakeFocusForPress();

  QWidget& control_;
  EventGuard& guard_;
  ControlRules rules_;
  bool leftPressed_ = false;
  bool inTabChain_ = false;
  std::optional<QAccessible::Role> accessibleRole_;
  Handler onClick_;
  Handler onMouseMove_;
};

// The base through which a control holds its control events: every control derives from its Qt
// widget and from this, so that the toolkit finds a control's events from the widget alone (for
// its accessible interface, or a screen reader's Press) by a cast, ControlEvents::Of.
class ControlEventsHolder {
 public:
  ControlEventsHolder(const ControlEventsHolder&) = delete;
  ControlEventsHolder& operator=(const ControlEventsHolder&) = delete;

 protected:
  ControlEventsHolder(QWidget& control, EventGuard& guard, ControlRules rules)
      : events_(control, guard, rules) {}
  ~ControlEventsHolder() = default;

  ControlEvents events_;

  friend class ControlEvents;
};

}  // namespace dayvane
