// SPDX-License-Identifier: GPL-3.0-or-later
// A control read as a screen reader reads it: through its accessibility interface.
#pragma once

#include <optional>
#include <string>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace dayvane::testing {

// The control's interface; a missing one fails the test that asked.
QAccessibleInterface& Interface(QWidget& control);
std::string Name(QAccessibleInterface& control);

// The text that an event sent by Announce carries; none for any other event: what a client is
// told. From Qt 6.8 an announcement; before it, the window's notification shown.
std::optional<std::string> AnnouncedText(QAccessibleEvent& event);

}  // namespace dayvane::testing
