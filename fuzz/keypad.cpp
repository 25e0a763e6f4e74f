// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's rule on any sequence of keys, with the point and with the comma as separator. The
// input is read as UTF-8: '+', '<' and 'c' are the sign, back-space and clear keys, and any other
// character is keyed in (one of several bytes byte by byte, as typing puts it into the box);
// bytes that are not UTF-8 are left out, so the text is always given as UTF-8.
// - the text stays UTF-8 after every key;
// - back-space takes off exactly the last whole character, and a lone "-" left behind; clear
//   empties the text; any other key is appended;
// - the sign key leaves an empty text empty; otherwise it fails with exactly "'<text>' is not a
//   valid floating point value", or gives a number text of the opposite sign ("0" for zero, never
//   "-0") that is the negated value to 15 significant digits, and to which two more presses come
//   back when its value is normal;
// - nothing but the failure type is thrown.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/keypad_rule.h"
#include "engine/number_text.h"
#include "fuzz_support.h"

namespace {

using dayvane::Real;
using dayvane::fuzz::Require;

// A press that must not fail.
std::string Press(const std::string& text, char key, char separator) {
  std::string result;
  dayvane::fuzz::Returns([&] { result = dayvane::KeypadPress(text, key, separator); },
                         [&](const std::string&) {
                           dayvane::fuzz::Broken("a key other than the sign key failed", text);
                         },
                         text);
  return result;
}

Real ValueOf(const std::string& text, char separator) {
  Real value = 0;
  dayvane::fuzz::Returns([&] { value = dayvane::ParseReal(text, separator); },
                         [&](const std::string&) {
                           dayvane::fuzz::Broken("the sign key's text does not read back", text);
                         },
                         text);
  return value;
}

std::string SignKey(const std::string& text, char separator) {
  std::string result;
  std::string failure;
  const bool returned =
      dayvane::fuzz::Returns([&] { result = dayvane::KeypadPress(text, '+', separator); },
                             [&](std::string message) { failure = std::move(message); }, text);
  if (text.empty()) {
    Require(returned && result.empty(), "the sign key changed an empty text", text);
    return result;
  }
  if (!returned) {
    Require(failure == dayvane::fuzz::NotAValidFloat(text),
            "the sign key failed with another message", text);
    return text;  // the box keeps its text
  }
  const Real before = ValueOf(text, separator);
  const Real after = ValueOf(result, separator);
  if (before == 0) {
    Require(result == "0", "the sign key on zero did not give \"0\"", text);
  } else {
    Require((before < 0) != (after < 0) && after != 0, "the sign key did not change the sign",
            text);
    Require(std::fabs(after + before) <= 5.001e-15L * std::fabs(before) + LDBL_TRUE_MIN,
            "the sign key's text is not the negated value to 15 digits", text);
  }
  if (after == 0 || std::fabs(after) >= LDBL_MIN) {
    Require(Press(Press(result, '+', separator), '+', separator) == result,
            "two more presses of the sign key do not come back", text);
  }
  return result;
}

std::string WithoutLastCharacter(const std::string& text) {
  std::size_t last = 0;
  for (std::size_t at = 0; at < text.size();) {
    last = at;
    at += dayvane::fuzz::Utf8Length(std::string_view(text).substr(at));
  }
  const std::string shorter = text.substr(0, last);
  return shorter == "-" ? std::string() : shorter;
}

void Run(std::string_view keys, char separator) {
  std::string text;
  while (!keys.empty()) {
    const std::size_t length = dayvane::fuzz::Utf8Length(keys);
    if (length == 0) {
      keys.remove_prefix(1);
      continue;
    }
    const std::string_view character = keys.substr(0, length);
    keys.remove_prefix(length);
    const char key = character.front();
    if (character == "+") {
      text = SignKey(text, separator);
    } else if (character == "<") {
      const std::string expected = WithoutLastCharacter(text);
      text = Press(text, key, separator);
      Require(text == expected, "back-space did not take off the last whole character", text);
    } else if (character == "c") {
      text = Press(text, key, separator);
      Require(text.empty(), "clear did not empty the text", text);
    } else {
      const std::string expected = text + std::string(character);
      for (char byte : character) text = Press(text, byte, separator);
      Require(text == expected, "a key was not appended", text);
    }
    Require(dayvane::fuzz::IsUtf8(text), "the text is no longer UTF-8", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view keys(reinterpret_cast<const char*>(data), size);
  Run(keys, '.');
  Run(keys, ',');
  return 0;
}
