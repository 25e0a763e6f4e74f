#include "toolkit/label.h"

#include <QMouseEvent>

namespace dayvane {

Label::Label(QWidget* parent, const Placement& where, const std::string& caption) : QLabel(parent) {
  Place(*this, where);
  setFont(WindowFont());
  SetCaption(caption);
}

void Label::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  adjustSize();
}

void Label::SetBold() {
  setFont(BoldFont());
  adjustSize();
}

void Label::SetWhiteText() {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
}

void Label::SetOnMouseMove(EventGuard& guard, Handler handler) {
  guard_ = &guard;
  onMouseMove_ = std::move(handler);
  setMouseTracking(true);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
  if (!onMouseMove_) {
    QLabel::mouseMoveEvent(event);
    return;
  }
  event->accept();
  guard_->Run(onMouseMove_);
}

}  // namespace dayvane
