#include "toolkit/group_box.h"

namespace dayvane {

GroupBox::GroupBox(QWidget* parent, const Placement& where) : QGroupBox(parent) {
  Place(*this, where);
}

}  // namespace dayvane
