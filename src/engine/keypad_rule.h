// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace dayvane {

// The year keypad's rule on its text. key: '+' negates the number (nothing on an empty text),
// '<' removes the last character (a lone "-" left behind goes too), 'c' clears, any other
// character is appended. The sign key throws what the text conversion throws.
std::string KeypadPress(std::string_view text, char key, char decimalSeparator);

}  // namespace dayvane
