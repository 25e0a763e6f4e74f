// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace dayvane {

// The UTF-8 text with its Latin and Cyrillic capitals (Ё included) made small, every other byte
// as it is; enough to compare month names in any case.
std::string SmallLetters(std::string_view text);

}  // namespace dayvane
