// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/keypad_rule.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/failure.h"

namespace dayvane {
namespace {

// The keypad's text after the press, or the text of the failure it throws.
std::string Press(const std::string& text, char key, char separator = '.') {
  try {
    return KeypadPress(text, key, separator);
  } catch (const Failure& failure) {
    // A failure comes back in place of the text, so one expected column covers both.
    return failure.what();
  }
}

struct PressRow {
  const char* what;
  const char* text;
  char key;
  char separator;
  const char* expected;
};

TEST(KeypadPress, EachKeyOnAText) {
  // The sign key reads the text as a number and writes it anew, so its form can change: 007
  // becomes -7, 1e3 becomes -1000, and sixteen nines, rounded to 15 significant digits, become
  // -1E16. Apart from an empty text, it fails on what is no number. The other keys only edit
  // characters, which is why abc takes a 0. Back-space also removes a minus left alone, so -1
  // becomes empty and not a text the sign key would refuse.
  const PressRow rows[] = {
      // The sign key negates the number.
      {"empty text unchanged", "", '+', '.', ""},
      {"positive becomes negative", "12", '+', '.', "-12"},
      {"negative becomes positive", "-12", '+', '.', "12"},
      {"leading zeros go", "007", '+', '.', "-7"},
      {"zero has no sign", "0", '+', '.', "0"},
      {"negative zero has no sign", "-0", '+', '.', "0"},
      {"blanks go", " 12 ", '+', '.', "-12"},
      {"exponent written out", "1e3", '+', '.', "-1000"},
      {"fraction with a point", "2004.5", '+', '.', "-2004.5"},
      {"fraction with a comma", "1,5", '+', ',', "-1,5"},
      {"small value in scientific form", "0.000001", '+', '.', "-1E-6"},
      {"more than 15 significant digits", "1234567890123456789", '+', '.', "-1.23456789012346E18"},
      {"sixteen nines round up", "9999999999999999", '+', '.', "-1E16"},
      {"lone minus", "-", '+', '.', "'-' is not a valid floating point value"},
      {"letters", "abc", '+', '.', "'abc' is not a valid floating point value"},
      {"point with a comma separator", "1.5", '+', ',',
       "'1.5' is not a valid floating point value"},
      // The back-space key removes the last whole character.
      {"empty text unchanged", "", '<', '.', ""},
      {"single digit", "7", '<', '.', ""},
      {"negative number", "-12", '<', '.', "-1"},
      {"lone minus left behind goes too", "-1", '<', '.', ""},
      {"lone minus itself", "-", '<', '.', ""},
      {"two minus signs leave one, which goes", "--", '<', '.', ""},
      {"minus elsewhere stays", "1-", '<', '.', "1"},
      {"two-byte letter", "2004г", '<', '.', "2004"},
      {"three-byte character", "12€", '<', '.', "12"},
      {"separator", "2004.", '<', '.', "2004"},
      // The clear key empties the text; any other key is appended.
      {"clear a number", "1995", 'c', '.', ""},
      {"clear text that is no number", "-", 'c', '.', ""},
      {"clear an empty text", "", 'c', '.', ""},
      {"digit on empty text", "", '7', '.', "7"},
      {"digit after a number", "199", '5', '.', "1995"},
      {"digit after a lone minus", "-", '1', '.', "-1"},
      {"digit after letters", "abc", '0', '.', "abc0"},
      {"capital C is no clear key", "12", 'C', '.', "12C"},
  };
  for (const PressRow& row : rows) {
    // The key is part of the trace because a label can occur twice, such as "empty text unchanged"
    // for the sign key and for back-space.
    SCOPED_TRACE(std::string("key ") + row.key + ": " + row.what);
    EXPECT_EQ(Press(row.text, row.key, row.separator), row.expected);
  }
}

TEST(KeypadPress, KeyingASignedYearAndTakingDigitsBack) {
  std::string text;
  // The sign comes after the digits, and back-space then takes digits from the end while the minus
  // stays.
  const std::pair<char, const char*> steps[] = {
      {'1', "1"},     {'9', "19"},   {'9', "199"}, {'5', "1995"},
      {'+', "-1995"}, {'<', "-199"}, {'<', "-19"},
  };
  for (const auto& [key, expected] : steps) {
    // Each result is the next input, so the steps depend on their order and one wrong text carries
    // into those after it.
    text = Press(text, key);
    EXPECT_EQ(text, expected) << "after key " << key;
  }
}

}  // namespace
}  // namespace dayvane
