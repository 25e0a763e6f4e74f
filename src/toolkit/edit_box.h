// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include <QLineEdit>

#include "toolkit/control.h"
#include "toolkit/placement.h"

namespace dayvane {

// A single-line edit box of any length whose exit runs when the focus moves to another control
// of the same window, by mouse or keyboard; not when another window or program becomes active.
// The box selects its whole text when it takes the focus other than by a mouse press (Tab, the
// window's first focus), but not when the focus only comes back with its window. Once the focus
// has moved on to another control, the box shows the start of its text. Its undo history keeps
// no long text: a change to or from one empties it.
class EditBox : public Control<QLineEdit> {
  // A class name of its own, under which assistive technology finds the box's interface before
  // Qt's own for a line edit.
  Q_OBJECT

 public:
  EditBox(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& text);

  std::string Text() const { return text().toStdString(); }
  // A box without the focus shows the start of its text, so that a sign or the first digits of
  // a long text stay in view.
  void SetText(const std::string& text);

  // Names the box with its label's text. A screen reader may keep the label it read with the box
  // for as long as the box is the same object to it (Orca 48 keeps it for good), so a box named
  // anew is made anew for assistive technology: at once, or once it has lost the focus, so that
  // the object a screen reader is on never goes away under it.
  void Rename(const std::string& name);

  void SetOnExit(Handler handler) { onExit_ = std::move(handler); }
  // Enter moves the focus on as Tab does, so that the exit runs once, as when leaving the box.
  void SetEnterMovesFocus() { enterMovesFocus_ = true; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A paste, a cut or a deletion from the context menu, a middle click's paste and a drop take the
  // same road as their keys: where a long text is at hand, it does not enter the undo history.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  Handler onExit_;
  bool enterMovesFocus_ = false;
  // The focus left with the window (another window or program became active, or a popup opened).
  bool leftWithWindow_ = false;
  bool renewOnLeaving_ = false;  // renamed while it had the focus

  void ShowStartUnlessFocused();
  // A key that edits a long text, or pastes one, edits the box without its history; whether it
  // changed the text.
  bool EditedLongText(const QKeyEvent& event);
  // Runs an edit, without the history where a long text is at hand: the box's, or `inserted`.
  void Edit(const std::function<void(QLineEdit&)>& edit, const QString& inserted);
  // Whatever else edits a long text (an input method, a drag within the box) is not undone.
  void ForgetHistoryOfLongText(const QString& text);
  void ForgetHistory();

  qsizetype length_ = 0;  // the length of the text before its last change
};

}  // namespace dayvane
