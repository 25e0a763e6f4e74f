// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

#include "toolkit/accessibility.h"
#include "toolkit/window_font.h"

namespace dayvane {

namespace {
// The window of the program that was active last, whether or not the program still is.
QPointer<QWidget> lastActiveWindow;
}  // namespace

// An owned window is of the dialog type: X11 names the owner (WM_TRANSIENT_FOR) only for such
// types, while Wayland names it (the toplevel's parent) for every window that has one.
Form::Form(EventGuard& guard, const FormLayout& layout, Role role, QWidget* owner)
    : Control(guard, {PressFocus::kUntouched, ClickSource::kNone}, owner,
              owner != nullptr ? Qt::Dialog : Qt::Window),
      role_(role) {
  // The first window, made at start-up, installs the interfaces before any control exists.
  InstallAccessibleInterfaces();
  // A top-level window, which a screen reader reads as active while it is.
  events_.ReadsAs(QAccessible::Window);
  setObjectName(QString::fromLatin1(layout.name));
  setWindowTitle(QString::fromStdString(layout.caption));
  setFont(WindowFont());
  move(layout.left, layout.top);
  resize(layout.clientWidth, layout.clientHeight);
  // The window system's window is made now, before the controls, while little memory is in use:
  // making it hands the window icon over in the window system's form, a passing 200 KB that the
  // controls made afterwards reuse. Made at the first show, it would come on top of them and
  // raise the program's peak memory by as much.
  create();
}

void Form::ShowWindow() {
  if (isVisible()) return;
  show();
  // The window is shown in the state that its activation gives, also where the window system
  // shows it without activating it (a Wayland compositor that gets no activation token); the
  // activation that does follow runs the same steps again over that state.
  if (onActivate_) onActivate_();
  // A window that appears comes to the front and takes the input, as on any desktop; without a
  // window manager nothing else would activate it. On Wayland, Qt asks for it through
  // xdg-activation where the compositor offers it.
  raise();
  activateWindow();
}

bool Form::event(QEvent* event) {
  // A window hidden while active is left: when it is shown again, its activation counts as
  // coming from elsewhere, even if no other window of the program was active in between.
  if (event->type() == QEvent::Hide && lastActiveWindow == this) lastActiveWindow = nullptr;
  if (event->type() == QEvent::WindowActivate) {
    const bool fromAnotherWindow = lastActiveWindow != this;
    lastActiveWindow = this;
    if (fromAnotherWindow) Guard().Run(onActivate_);
  }
  return QWidget::event(event);
}

// An accepted close hides a window that is not deleted on close, as a secondary window is.
void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  if (role_ == Role::kMain) QApplication::quit();
}

}  // namespace dayvane

namespace dayvane {

void Form::keyPressEvent(QKeyEvent* event) {
  if (onCopy_ && event->matches(QKeySequence::Copy)) {
    event->accept();
    Guard().Run(onCopy_);
    return;
  }
  if (hidesOnEscape_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    HideWindow();
    return;
  }
  Control::keyPressEvent(event);
}

}  // namespace dayvane
