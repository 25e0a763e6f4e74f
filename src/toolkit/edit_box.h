#pragma once

#include <string>

#include <QLineEdit>

#include "toolkit/event_guard.h"
#include "toolkit/handler.h"
#include "toolkit/placement.h"

namespace dayvane {

// A single-line edit box whose exit runs when the focus moves to another control of the same
// window, by mouse or keyboard; not when another window or program becomes active.
class EditBox : public QLineEdit {
 public:
  EditBox(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& text);

  std::string Text() const { return text().toStdString(); }
  void SetText(const std::string& text) { setText(QString::fromStdString(text)); }

  void SetOnExit(Handler handler) { onExit_ = std::move(handler); }
  void SetOnMouseMove(Handler handler);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  EventGuard& guard_;
  Handler onExit_;
  Handler onMouseMove_;
};

}  // namespace dayvane
