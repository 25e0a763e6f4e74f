// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trimmed.h"

#include <gtest/gtest.h>

namespace dayvane {
namespace {

// Puts each text through TrimmedLeft, TrimmedRight and Trimmed and compares the results with those
// written in its row.
struct TrimCase {
  const char* text;
  const char* left;
  const char* right;
  const char* both;
};

TEST(Trimmed, TakesSpacesFromTheChosenEndsAndNothingElse) {
  const TrimCase cases[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {" In days:", "In days:", " In days:", "In days:"},
      {"  (23 year of 78 cycle)  ", "(23 year of 78 cycle)  ", "  (23 year of 78 cycle)",
       "(23 year of 78 cycle)"},
      {"a  b", "a  b", "a  b", "a  b"},                  // spaces inside stay
      {"\tМарт\n", "\tМарт\n", "\tМарт\n", "\tМарт\n"},  // only spaces are blanks
      {" x", "x", " x", "x"},
      {"x ", "x ", "x", "x"},
  };
  for (const TrimCase& c : cases) {
    // The quotes make blanks at the ends visible in a failure message; the row of three spaces
    // would otherwise be traced as a line that looks empty.
    SCOPED_TRACE('"' + std::string(c.text) + '"');
    EXPECT_EQ(TrimmedLeft(c.text), c.left);
    EXPECT_EQ(TrimmedRight(c.text), c.right);
    EXPECT_EQ(Trimmed(c.text), c.both);
  }
}

}  // namespace
}  // namespace dayvane
