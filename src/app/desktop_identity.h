// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace dayvane {

// The name under which the desktop knows the program: the application name, the desktop file
// name (dayvane.desktop) and, on X11, the window class are all "dayvane", so that docks and task
// bars match the running windows to the desktop entry. No display name is set: Qt would append
// it to every window title.
inline constexpr char kDesktopName[] = "dayvane";

// The program's icon in every size built into the binary; the sizes it lists as its own stop at
// 128 pixels, and larger sizes are drawn from the 256-pixel picture.
QIcon ProgramIcon();

// Sets the names and the icon of every window. Runs once the application object exists and
// before the first window is created.
void SetDesktopIdentity();

}  // namespace dayvane
