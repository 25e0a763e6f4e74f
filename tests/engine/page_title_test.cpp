// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/page_title.h"

#include <gtest/gtest.h>

#include "loaded_texts.h"

namespace dayvane {
namespace {

// Checks six month page titles written out by hand, in English and Russian. Each row is tried
// through PageTitle and again as MonthTitle, one space and the decimal year, which keeps the two
// functions in step. Years run from -5877607 to 2147483647.
struct TitleCase {
  Lang lang;
  std::int32_t month;
  std::int32_t year;
  const char* title;
};

TEST(PageTitle, NamesTheMonthInFullAndWritesTheYearAsANumber) {
  const Texts texts = LoadedTexts();
  const TitleCase cases[] = {
      {kEnglish, 3, 2004, "March 2004"},
      {kRussian, 3, 2004, "Март 2004"},
      {kEnglish, 12, 0, "December 0"},
      {kRussian, 7, -5877607, "Июль -5877607"},
      {kEnglish, 1, 2147483647, "January 2147483647"},
      {kEnglish, 13, 2004, " 2004"},  // a number that is no month has no name
  };
  for (const TitleCase& c : cases) {
    EXPECT_EQ(PageTitle(texts, c.lang, c.month, c.year), c.title);
    EXPECT_EQ(MonthTitle(texts, c.lang, c.month) + " " + std::to_string(c.year), c.title);
  }
}

}  // namespace
}  // namespace dayvane
