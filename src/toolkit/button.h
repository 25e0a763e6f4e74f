// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include <QPushButton>

#include "toolkit/color.h"
#include "toolkit/control.h"
#include "toolkit/placement.h"
#include "toolkit/window_font.h"

namespace dayvane {

// A push button. A left press first takes the focus (so an edit box left behind runs its exit);
// the click is abandoned when that exit fails. A screen reader's Press takes the same path.
class Button : public Control<QPushButton> {
  // A class of its own for QObject::findChild and qobject_cast, which tell it from any push button.
  Q_OBJECT

 public:
  Button(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  // The caption in the bold window font, at its own size or at the one given.
  void SetBold(int pointSize = kWindowFontPointSize);
  void SetTextColor(Rgb color);
  // The button's face, as the style draws it, in a fixed colour.
  void SetFace(Rgb color);

  void SetOnClick(Handler handler) { events_.SetOnClick(std::move(handler)); }
};

}  // namespace dayvane
