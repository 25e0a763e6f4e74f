#include "toolkit/edit_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

namespace dayvane {

EditBox::EditBox(QWidget* parent, EventGuard& guard, const Placement& where,
                 const std::string& text)
    : QLineEdit(parent), guard_(guard) {
  Place(*this, where);
  setFont(WindowFont());
  SetText(text);
}

void EditBox::SetOnMouseMove(Handler handler) {
  onMouseMove_ = std::move(handler);
  setMouseTracking(true);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  const QWidget* next = QApplication::focusWidget();
  if (next == nullptr || next->window() != window()) return;
  guard_.Run(onExit_);
}

void EditBox::mouseMoveEvent(QMouseEvent* event) {
  QLineEdit::mouseMoveEvent(event);
  if (onMouseMove_) {
    event->accept();
    guard_.Run(onMouseMove_);
  }
}

}  // namespace dayvane
