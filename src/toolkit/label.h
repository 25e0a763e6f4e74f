#pragma once

#include <string>

#include <QLabel>

#include "toolkit/event_guard.h"
#include "toolkit/handler.h"
#include "toolkit/placement.h"

namespace dayvane {

// A caption that sizes itself to its text. Without a move handler it takes no mouse moves: a
// move over it goes nowhere, not even to the control beneath.
class Label : public QLabel {
 public:
  Label(QWidget* parent, const Placement& where, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption);
  void SetBold();
  void SetWhiteText();
  void SetOnMouseMove(EventGuard& guard, Handler handler);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  EventGuard* guard_ = nullptr;
  Handler onMouseMove_;
};

}  // namespace dayvane
