// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string_view>

namespace dayvane {

// A decimal digit, '0' to '9', whatever the locale: the year box, the keypad and the command
// line read no others.
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the text is one digit or more and nothing else.
constexpr bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}
static_assert(AllDigits("2004") && !AllDigits("") && !AllDigits("-1") && !AllDigits("1e3"));

}  // namespace dayvane
