// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace dayvane {

// The text without the spaces at its start, at its end, or at both. The window's cells put a
// space before most names and values, and a name is read, announced or written out without it.
std::string TrimmedLeft(std::string_view text);
std::string TrimmedRight(std::string_view text);
std::string Trimmed(std::string_view text);

// The text after one space, as those cells are written.
std::string Spaced(std::string_view text);

}  // namespace dayvane
