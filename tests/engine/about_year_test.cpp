// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/about_year.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "failure_text.h"
#include "loaded_texts.h"

namespace dayvane {
namespace {

struct AboutCase {
  const char* what;
  Lang lang;
  std::int32_t year;
  std::int32_t shownMonth;
  std::vector<std::string> upper;  // the values of the upper table, row by row
  const char* heading;
  std::vector<std::string> lower;  // the lower tables row by row: era year and name, or the cycle
};

// The lower tables as rows: each era's year and name in its row, the cycle alone in its own.
std::vector<std::string> LowerRows(const Texts& texts, Lang lang, Year year, Month shownMonth) {
  std::vector<std::string> rows(kEraRows);
  for (const Era era : kEras)
    rows[EraRow(era)] =
        std::to_string(EraYear(era, year, shownMonth)) + "|" + EraName(texts, lang, era);
  rows[kCycleRow] = CycleCell(texts, lang, year);
  return rows;
}

TEST(AboutYear, GivesEachCellAsTheInformationWindowShowsIt) {
  const Texts texts = LoadedTexts();
  const AboutCase cases[] = {
      {"a leap year shown in September",
       kEnglish,
       2004,
       9,
       {" 2004", " 366", " Monkey", " Blue", " Wood"},
       "2004 year is:",
       {"7512| in Old Christian calendar", "5764| in Jewish calendar", "4702| in Chinese calendar",
        "  (23 year of 78 cycle)", "2548| in Buddhistic calendar"}},
      {"the creation eras count one more from October",
       kEnglish,
       2004,
       10,
       {" 2004", " 366", " Monkey", " Blue", " Wood"},
       "2004 year is:",
       {"7513| in Old Christian calendar", "5765| in Jewish calendar", "4702| in Chinese calendar",
        "  (23 year of 78 cycle)", "2548| in Buddhistic calendar"}},
      {"in Russian",
       kRussian,
       2026,
       12,
       {" 2026", " 365", " Лошадь", " Красный", " Огонь"},
       "2026 год в других календарях:",
       {"7535| от Сотв.Мира (Христиан.)", "5787| от Сотв.Мира (Иудаизм)",
        "4724| по Китайскому календ.", "  (45 год 78 -ого цикла)", "2570| по Буддийскому календ."}},
      {"no cycle before the Chinese era",
       kEnglish,
       -2698,
       1,
       {" -2698", " 365", " Dog", " Black", " Water"},
       "-2698 year is:",
       {"2810| in Old Christian calendar", "1062| in Jewish calendar", "0| in Chinese calendar", "",
        "-2154| in Buddhistic calendar"}},
  };
  for (const AboutCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> upper;
    for (const YearInfoRow row : kYearInfoRows)
      upper.push_back(YearInfoValue(texts, c.lang, row, c.year));
    EXPECT_EQ(upper, c.upper);
    EXPECT_EQ(OtherErasHeading(texts, c.lang, c.year), c.heading);
    EXPECT_EQ(LowerRows(texts, c.lang, c.year, c.shownMonth), c.lower);
  }
}

TEST(AboutYear, CaptionsTheUpperTableFromTheTable) {
  const Texts texts = LoadedTexts();
  std::vector<std::string> captions;
  for (const YearInfoRow row : kYearInfoRows)
    captions.push_back(texts.At(kEnglish, YearInfoCaption(row)));
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Year", "Number of Days", "Symbol", "Color", "Element"}));
}

// Each cell fails on its own: a year beyond the leap test still has its own cell, and an era
// beyond 32 bits fails where its addition leaves them.
TEST(AboutYear, EachCellFailsOnItsOwn) {
  const Texts texts = LoadedTexts();
  EXPECT_EQ(YearInfoValue(texts, kEnglish, kYearRow, 2147483248), " 2147483248");
  EXPECT_EQ(FailureOf([&] { YearInfoValue(texts, kEnglish, kDaysRow, 2147483248); }),
            "Integer overflow");
  EXPECT_EQ(OutcomeOf([] { return EraYear(Era::kOldChristian, 2147478139, 9); }), "2147483647");
  EXPECT_EQ(OutcomeOf([] { return EraYear(Era::kOldChristian, 2147478139, 10); }),
            "Integer overflow");
  EXPECT_EQ(OutcomeOf([] { return EraYear(Era::kBuddhist, 2147478139, 10); }), "2147478683");
}

}  // namespace
}  // namespace dayvane
