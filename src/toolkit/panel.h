#pragma once

#include <string>

#include <QFrame>
#include <QLabel>

#include "toolkit/color.h"
#include "toolkit/event_guard.h"
#include "toolkit/handler.h"
#include "toolkit/placement.h"
#include "toolkit/pointer_events.h"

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

  void SetOnClick(Handler handler) { pointer_.SetOnClick(std::move(handler)); }
  void SetOnMouseMove(Handler handler) { pointer_.SetOnMouseMove(std::move(handler)); }

 protected:
  void mousePressEvent(QMouseEvent* event) override { pointer_.Press(event); }
  void mouseReleaseEvent(QMouseEvent* event) override { pointer_.Release(event); }
  void mouseMoveEvent(QMouseEvent* event) override { pointer_.Move(event); }

 private:
  QLabel* caption_;
  PointerEvents pointer_;
};

}  // namespace dayvane
