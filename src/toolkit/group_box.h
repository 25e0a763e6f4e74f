#pragma once

#include <QGroupBox>

#include "toolkit/placement.h"

namespace dayvane {

// A frame without a caption around a group of controls.
class GroupBox : public QGroupBox {
 public:
  GroupBox(QWidget* parent, const Placement& where);
};

}  // namespace dayvane
