// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/failure.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/number_text.h"

namespace dayvane {
namespace {

using namespace std::string_literals;

// The failure of a text that is not a number, whole.
std::string WholeFailureText(const std::string& text) {
  try {
    ParseReal(text, '.');
  } catch (const Failure& failure) {
    // Text() rather than what(), which as a C string would lose everything from the NUL on.
    return failure.Text();
  }
  return "no failure";
}

struct NulRow {
  const char* what;
  std::string text;
};

TEST(Failure, KeepsTheWholeTextWhenTheUserTextHoldsANulByte) {
  // An octal escape takes at most three digits, so "1\0002" is 1, NUL, 2. The s suffix keeps the
  // full length, where a plain literal would end at the NUL.
  const NulRow rows[] = {
      {"NUL between digits", "1\0002"s},
      {"NUL first", "\0002004"s},
      {"NUL last", "2004\000"s},
      {"NUL alone", "\000"s},
  };
  for (const NulRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(WholeFailureText(row.text), "'" + row.text + "' is not a valid floating point value");
  }
}

TEST(Failure, CopiesKeepTheText) {
  // The copy must carry the bytes after the NUL as well; what() can show only the two before it.
  const Failure original("'a\0b' is not a valid floating point value"s);
  const Failure copy = original;
  EXPECT_EQ(copy.Text(), "'a\0b' is not a valid floating point value"s);
  EXPECT_STREQ(copy.what(), "'a");
}

}  // namespace
}  // namespace dayvane
