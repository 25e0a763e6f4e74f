// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace dayvane {

// The text without its leading and trailing blanks.
inline std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace dayvane
