// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane {

// Makes assistive technology read the toolkit's controls through the interfaces of their own: a
// control with a role of its own (a window, a panel, an image or a panel with a click, the
// status line), the edit box and the string grid. Installed once, by the first window made, so
// before any control exists; an interface is made only when a client asks for one.
void InstallAccessibleInterfaces();

}  // namespace dayvane
