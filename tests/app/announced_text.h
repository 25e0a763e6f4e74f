// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class QAccessibleEvent;

namespace dayvane {

// The text that an event sent by Announce carries; none for any other event: what a client is
// told. From Qt 6.8 an announcement; before it, the window's notification shown.
std::optional<std::string> AnnouncedText(QAccessibleEvent& event);

}  // namespace dayvane
