#pragma once

#include <string>

#include <QLineEdit>

#include "toolkit/control.h"
#include "toolkit/placement.h"

namespace dayvane {

// A single-line edit box of any length whose exit runs when the focus moves to another control
// of the same window, by mouse or keyboard; not when another window or program becomes active.
class EditBox : public Control<QLineEdit> {
 public:
  EditBox(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& text);

  std::string Text() const { return text().toStdString(); }
  void SetText(const std::string& text) { setText(QString::fromStdString(text)); }

  void SetOnExit(Handler handler) { onExit_ = std::move(handler); }
  // Enter moves the focus on as Tab does, so that the exit runs once, as when leaving the box.
  void SetEnterMovesFocus() { enterMovesFocus_ = true; }

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Handler onExit_;
  bool enterMovesFocus_ = false;
};

}  // namespace dayvane
