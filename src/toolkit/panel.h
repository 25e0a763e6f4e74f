#pragma once

#include <string>

#include <QFrame>
#include <QLabel>

#include "toolkit/color.h"
#include "toolkit/event_guard.h"
#include "toolkit/handler.h"
#include "toolkit/placement.h"

namespace dayvane {

// A raised panel with a centred caption and a click. Takes no focus.
class Panel : public QFrame {
 public:
  Panel(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& caption);

  std::string Caption() const { return caption_->text().toStdString(); }
  void SetCaption(const std::string& caption);
  void SetBold();
  void SetWhiteText();
  void SetColor(Rgb color);

  void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
  void SetOnMouseMove(Handler handler);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  EventGuard& guard_;
  QLabel* caption_;
  bool pressed_ = false;
  Handler onClick_;
  Handler onMouseMove_;
};

}  // namespace dayvane
