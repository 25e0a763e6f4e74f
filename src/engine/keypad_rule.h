// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace dayvane {

// The year keypad's rule on its text. key: '+' negates the number (nothing on an empty text),
// '<' removes the last character (a lone "-" left behind goes too), 'c' clears, any other
// character is appended. The sign key throws what the text conversion throws.
std::string KeypadPress(std::string_view text, char key, char decimalSeparator);

// The keys of the year keypad, each the character it hands the rule.
enum class KeypadKey : char {
  kDigit0 = '0',
  kDigit1 = '1',
  kDigit2 = '2',
  kDigit3 = '3',
  kDigit4 = '4',
  kDigit5 = '5',
  kDigit6 = '6',
  kDigit7 = '7',
  kDigit8 = '8',
  kDigit9 = '9',
  kChangeSign = '+',  // "+/-"
  kBackSpace = '<',   // "<"
  kClear = 'c',       // "C"
};

inline std::string KeypadPress(std::string_view text, KeypadKey key, char decimalSeparator) {
  return KeypadPress(text, static_cast<char>(key), decimalSeparator);
}

}  // namespace dayvane
