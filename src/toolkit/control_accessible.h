// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane {

// Makes assistive technology read a control that has an accessible role of its own (a window, a
// panel, an image or a panel with a click, the status line) as that role; a push button among
// them gets a Press action that runs the control's click. Installed once, with the toolkit's
// other interfaces (InstallAccessibleInterfaces).
void InstallControlAccessibleFactory();

}  // namespace dayvane
