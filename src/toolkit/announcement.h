// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class QAccessibleEvent;
class QWidget;

namespace dayvane {

// Tells assistive technology to speak a text now: a result that appeared in a window, away from
// the control that has the focus. Nothing is made or sent while no client listens.
void Announce(QWidget& window, const std::string& text);

// The text that an event sent by Announce carries; none for any other event. What a client is
// told, for the tests.
std::optional<std::string> AnnouncedText(QAccessibleEvent& event);

}  // namespace dayvane
