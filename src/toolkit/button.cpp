#include "toolkit/button.h"

#include <QMouseEvent>

#include "toolkit/focus_first.h"

namespace dayvane {

Button::Button(QWidget* parent, EventGuard& guard, const Placement& where,
               const std::string& caption)
    : QPushButton(parent), guard_(guard) {
  Place(*this, where);
  setFont(WindowFont());
  // The focus is taken by the press itself, so that a failed exit can abandon the click.
  setFocusPolicy(Qt::TabFocus);
  setAutoDefault(false);
  SetCaption(caption);
  connect(this, &QPushButton::clicked, this, [this] { guard_.Run(onClick_); });
}

void Button::SetOnMouseMove(Handler handler) {
  onMouseMove_ = std::move(handler);
  setMouseTracking(true);
}

void Button::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !TakeFocusForPress(*this, guard_)) {
    event->accept();
    return;
  }
  QPushButton::mousePressEvent(event);
}

void Button::mouseMoveEvent(QMouseEvent* event) {
  QPushButton::mouseMoveEvent(event);
  if (onMouseMove_) {
    event->accept();
    guard_.Run(onMouseMove_);
  }
}

}  // namespace dayvane
