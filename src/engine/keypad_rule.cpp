// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/keypad_rule.h"

#include "engine/number_text.h"
#include "engine/utf8.h"

namespace dayvane {

namespace {

// Applies one key press to the year text and returns the new text, keeping no state between
// presses. Only the sign key goes through a number, so it also rewrites the text in the general
// format: "007" becomes "-7", and "0" stays "0".
std::string Negated(std::string_view text, char decimalSeparator) {
  if (text.empty()) return std::string(text);
  return FormatGeneral(-ParseReal(text, decimalSeparator), decimalSeparator);
}

std::string WithoutLastCharacter(std::string_view text) {
  if (text.empty()) return std::string(text);
  // Starts at the last byte and steps back to the one that starts the character, so that a
  // multi-byte character goes as a whole.
  std::size_t end = text.size() - 1;
  while (end > 0 && !StartsCharacter(text[end])) --end;
  std::string shorter(text.substr(0, end));
  // "-5" leaves "-", which the sign key could not convert; an empty text it returns as it is.
  if (shorter == "-") shorter.clear();
  return shorter;
}

}  // namespace

std::string KeypadPress(std::string_view text, char key, char decimalSeparator) {
  switch (key) {
    case '+':
      return Negated(text, decimalSeparator);
    case '<':
      return WithoutLastCharacter(text);
    case 'c':
      return {};
    default:
      return std::string(text) + key;
  }
}

}  // namespace dayvane
