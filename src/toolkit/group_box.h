// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include "toolkit/control.h"
#include "toolkit/placement.h"

namespace dayvane {

// A frame without a caption around a group of controls.
class GroupBox : public Control<QGroupBox> {
 public:
  GroupBox(QWidget* parent, EventGuard& guard, const Placement& where);
};

}  // namespace dayvane
