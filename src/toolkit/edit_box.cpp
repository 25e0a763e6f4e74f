// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/edit_box.h"

#include <limits>
#include <utility>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "toolkit/edit_box_accessible.h"
#include "toolkit/window_font.h"

namespace dayvane {

EditBox::EditBox(QWidget* parent, EventGuard& guard, const Placement& where,
                 const std::string& text)
    : Control(guard, {PressFocus::kUntouched, ClickSource::kNone}, parent) {
  Place(*this, where);
  setFont(WindowFont());
  // The box holds text of any length, not only Qt's default of 32767 characters.
  setMaxLength(std::numeric_limits<int>::max());
  SetText(text);
  connect(this, &QLineEdit::textChanged, this, &EditBox::ForgetHistoryOfLongText);
}

void EditBox::SetText(const std::string& text) {
  // Qt leaves the cursor at the end of a text set this way, which would scroll a long one to its
  // tail; the next call brings the start back.
  setText(QString::fromStdString(text));
  ShowStartUnlessFocused();
}

void EditBox::ShowStartUnlessFocused() {
  if (!hasFocus()) setCursorPosition(0);
}

void EditBox::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  // Moving the focus is enough to run the exit, through focusOutEvent. Calling onExit_ here as
  // well would run it twice.
  if (enterMovesFocus_ && enter && modifiers == Qt::NoModifier) {
    event->accept();
    focusNextChild();
    return;
  }
  // True means the edit is already made, so Qt must not apply the same key again.
  if (EditedLongText(*event)) return;
  Control::keyPressEvent(event);
}

namespace {
// The focus moves with the window or a popup, not from one control to another.
bool WithWindow(const QFocusEvent& event) {
  return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}
}  // namespace

void EditBox::focusInEvent(QFocusEvent* event) {
  Control::focusInEvent(event);
  // Both conditions are needed: when a window first opens, the reason is also
  // ActiveWindowFocusReason, but the box never left with it, so its text is still selected.
  const bool comesBack = WithWindow(*event) && leftWithWindow_;
  leftWithWindow_ = false;
  if (event->reason() != Qt::MouseFocusReason && !comesBack) selectAll();
}

void EditBox::Rename(const std::string& name) {
  const QString renamed = QString::fromStdString(name);
  if (accessibleName() == renamed) return;
  const bool named = !accessibleName().isEmpty();
  SetAccessibleName(name);
  // A first name replaces none that a client could have kept, so the interface stays.
  if (!named) return;
  if (hasFocus())
    renewOnLeaving_ = true;
  else
    RenewEditBoxAccessible(*this);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
  // The exchange clears the flag as it reads it, so one rename renews the interface once, on
  // whichever loss of focus comes first.
  if (std::exchange(renewOnLeaving_, false)) RenewEditBoxAccessible(*this);
  QLineEdit::focusOutEvent(event);
  leftWithWindow_ = WithWindow(*event);
  if (leftWithWindow_) return;
  // Qt has already recorded the new focus widget when this event arrives. Null, or a widget in
  // another window, means no control of this window took over, so the exit does not run.
  const QWidget* next = QApplication::focusWidget();
  if (next == nullptr || next->window() != window()) return;
  Guard().Run(onExit_);
  // Runs after the exit because the handler may have changed the text or brought the focus back,
  // in which case the cursor stays put.
  ShowStartUnlessFocused();
}

}  // namespace dayvane
