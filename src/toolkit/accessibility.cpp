// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include "toolkit/control_accessible.h"
#include "toolkit/edit_box_accessible.h"
#include "toolkit/string_grid_accessible.h"

namespace dayvane {

void InstallAccessibleInterfaces() {
  // Once for the program, by whichever window is made first. Each factory answers for its own
  // kind of control only; Qt asks the one installed last first.
  static const bool installed = [] {
    InstallControlAccessibleFactory();
    InstallEditBoxAccessibleFactory();
    InstallStringGridAccessibleFactory();
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace dayvane
