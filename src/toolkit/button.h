#pragma once

#include <string>

#include <QPushButton>

#include "toolkit/event_guard.h"
#include "toolkit/handler.h"
#include "toolkit/placement.h"

namespace dayvane {

// A push button. A press first takes the focus (so an edit box left behind runs its exit); the
// click is abandoned when that exit fails.
class Button : public QPushButton {
 public:
  Button(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }

  void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
  void SetOnMouseMove(Handler handler);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  EventGuard& guard_;
  Handler onClick_;
  Handler onMouseMove_;
};

}  // namespace dayvane
