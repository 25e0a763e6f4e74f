// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace dayvane {

// Where a control stands inside its parent, and the designer name it answers to.
struct Placement {
  const char* name;
  int left;
  int top;
  int width;
  int height;
};

// Sets objectName, position and size.
void Place(QWidget& control, const Placement& where);

}  // namespace dayvane
