// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/group_box.h"

namespace dayvane {

// Sets up a frame with press focus untouched and no click source, then places it.
GroupBox::GroupBox(QWidget* parent, EventGuard& guard, const Placement& where)
    : Control(guard, {PressFocus::kUntouched, ClickSource::kNone}, parent) {
  Place(*this, where);
}

}  // namespace dayvane
