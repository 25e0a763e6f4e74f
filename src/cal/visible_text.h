// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace dayvane {

// A text the user wrote, made safe to print in a message: a control character (C0, DEL and the
// C1 controls U+0080..U+009F) is shown as a backslash escape, \a \b \t \n \v \f \r for those that
// have one and three octal digits for every other byte of it (\033 for ESC, \302\233 for U+009B);
// a byte that is not part of well-formed UTF-8 is shown in octal too, and a backslash as \\.
// Everything else, Cyrillic included, passes through, so the message cannot move the cursor,
// recolour the terminal or be mistaken for another text.
std::string VisibleText(std::string_view text);

}  // namespace dayvane
