// SPDX-License-Identifier: GPL-3.0-or-later
// A control read as a screen reader reads it: through its accessibility interface.
#pragma once

#include <string>

#include <QAccessibleInterface>
#include <QWidget>

namespace dayvane::testing {

// The control's interface; a missing one fails the test that asked.
QAccessibleInterface& Interface(QWidget& control);
std::string Name(QAccessibleInterface& control);

}  // namespace dayvane::testing
