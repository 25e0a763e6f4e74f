// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include "toolkit/control_accessible.h"
#include "toolkit/edit_box_accessible.h"
#include "toolkit/string_grid_accessible.h"

namespace dayvane {

void InstallAccessibleInterfaces() {
  // Each factory answers for its own kind of control only; Qt asks the one installed last first.
  InstallControlAccessibleFactory();
  InstallEditBoxAccessibleFactory();
  InstallStringGridAccessibleFactory();
}

}  // namespace dayvane
