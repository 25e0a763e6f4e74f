// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

namespace dayvane {

// Tells assistive technology to speak a text now: a result that appeared in a window, away from
// the control that has the focus. Nothing is made or sent while no client listens.
void Announce(QWidget& window, const std::string& text);

}  // namespace dayvane
