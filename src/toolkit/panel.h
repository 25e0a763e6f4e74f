// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QFrame>
#include <QLabel>

#include "toolkit/color.h"
#include "toolkit/control.h"
#include "toolkit/placement.h"

namespace dayvane {

// A raised panel with a centred plain-text caption and a click. Takes no focus from a press.
class Panel : public Control<QFrame> {
  // A class name of its own, under which assistive technology finds the control's interface
  // before Qt's own for its base.
  Q_OBJECT

 public:
  // A panel reads as a pane that groups controls, or as what `role` says (a panel with a click
  // that reads as a button): declared here, before the caption names the panel, as naming a
  // control while a client listens makes its interface.
  Panel(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& caption,
        QAccessible::Role role = QAccessible::Pane);

  std::string Caption() const { return caption_->text().toStdString(); }
  void SetCaption(const std::string& caption);
  // The caption in the bold window font.
  void SetBold();
  void SetTextColor(Rgb color);
  // The panel's face, behind its caption and the controls on it.
  void SetFace(Rgb color);

  void SetOnClick(Handler handler) { events_.SetOnClick(std::move(handler)); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* caption_;
};

}  // namespace dayvane
