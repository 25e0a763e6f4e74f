// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace dayvane::testing {

// Makes a window the application's active window at once, as the window system's report of an
// activation does; nullptr leaves the application without one. For a platform that reports
// nothing itself (offscreen keeps a hidden window as its focus window) and for a test that may
// not wait.
void WindowSystemActivates(QWidget* window);

}  // namespace dayvane::testing
