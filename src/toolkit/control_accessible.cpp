// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include "toolkit/control_events.h"

namespace dayvane {

namespace {

// Presents a control to assistive technology under the role declared for it. The factory finds the
// control's ControlEvents and makes an interface only when a role is set there. For a button with
// a click, the Press action leads back to ControlEvents::ClickAsPress, so that it obeys the same
// focus rules as a mouse press.
class ControlAccessible : public QAccessibleWidget {
 public:
  ControlAccessible(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Presses()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction() && Presses()) {
      // Delivered from the accessibility bus: the control may be gone by now.
      const QPointer<QWidget> control = widget();
      if (control.isNull()) return;
      if (ControlEvents* events = ControlEvents::Of(*control)) events->ClickAsPress();
      return;
    }
    QAccessibleWidget::doAction(actionName);
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // A button is read by its name alone: its caption, a child label, is not read a second time.
  int childCount() const override {
    return role() == QAccessible::Button ? 0 : QAccessibleWidget::childCount();
  }
  // Must agree with childCount: a button that reports no children may not hand one out.
  QAccessibleInterface* child(int index) const override {
    return role() == QAccessible::Button ? nullptr : QAccessibleWidget::child(index);
  }

 private:
  // Asked anew on each call, so disabling the button or setting its handler later changes the
  // offered actions at once.
  bool Presses() const {
    const ControlEvents* events = ControlEvents::Of(*widget());
    return role() == QAccessible::Button && events != nullptr && events->HasClick() &&
           widget()->isEnabled();
  }
};

QAccessibleInterface* ControlAccessibleFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  const ControlEvents* events = ControlEvents::Of(*object);
  // Null means that this factory does not answer for the object, and Qt goes on to the others.
  if (events == nullptr || !events->AccessibleRole()) return nullptr;
  return new ControlAccessible(static_cast<QWidget*>(object), *events->AccessibleRole());
}

}  // namespace

void InstallControlAccessibleFactory() {
  QAccessible::installFactory(ControlAccessibleFactory);
}

}  // namespace dayvane
