// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QLabel>

#include "toolkit/color.h"
#include "toolkit/control.h"
#include "toolkit/placement.h"

namespace dayvane {

// A caption that sizes itself to its text, shown as plain text character for character.
class Label : public Control<QLabel> {
 public:
  Label(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption);
  // The caption in the bold window font; the label sizes itself to it.
  void SetBold();
  void SetTextColor(Rgb color);
  // A face of its own behind the text, as large as the label; without one, the label shows what
  // lies beneath it.
  void SetFace(Rgb color);
};

}  // namespace dayvane
