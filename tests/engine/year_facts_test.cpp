// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year_facts.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/failure.h"
#include "engine/texts.h"
#include "failure_text.h"
#include "loaded_texts.h"

namespace dayvane {
namespace {

// Checks what is derived from a year number: its animal, colour and element, its number in four
// other eras, and the text that places a Chinese year in its sixty-year cycle. A year first
// becomes an index, which the name look-ups turn into a text from the loaded table; colour and
// element share one index. OutcomeOf turns a result or a failure into text, so a single comparison
// can expect either. The index arithmetic is also compared with a slower calculation written out
// here.
constexpr std::int32_t kLowestYear = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighestYear = std::numeric_limits<std::int32_t>::max();

// Starts from an empty string because AnimalName writes only for a valid index, so a bad index
// shows up as an empty name.
std::string Animal(const Texts& texts, Lang lang, std::int32_t year) {
  std::string name;
  AnimalName(texts, lang, AnimalIndex(year), name);
  return name;
}

std::string Color(const Texts& texts, Lang lang, std::int32_t year) {
  std::string name;
  ColorName(texts, lang, ColorIndex(year), name);
  return name;
}

// Uses ColorIndex on purpose, as elements follow the colours in pairs: 2004 has index 8, which
// gives "Blue" and "Wood".
std::string Element(const Texts& texts, Lang lang, std::int32_t year) {
  std::string name;
  ElementName(texts, lang, ColorIndex(year), name);
  return name;
}

// One year with everything expected of it. The era numbers are kept as text because OutcomeOf
// returns text.
struct YearRow {
  const char* what;
  std::int32_t year;
  const char* animal;
  const char* color;
  const char* element;
  const char* oldChristian;  // January to September; October to December add one
  const char* jewish;
  const char* chinese;
  const char* buddhist;
  // Follows from the Chinese year: 4702 divided by 60 is 78 with remainder 22, and the position is
  // the remainder plus one, hence year 23 of cycle 78.
  const char* cycle;
};

// The four eras are fixed offsets from the year: 5508, 3760, 2698 and 544. The rows cross zero and
// the start of the Chinese count, and reach both ends where the sums still fit.
TEST(YearFacts, DescribeTheYearsOfTheInformationWindow) {
  const YearRow rows[] = {
      {"2004", 2004, "Monkey", "Blue", "Wood", "7512", "5764", "4702", "2548",
       "  (23 year of 78 cycle)"},
      {"2003, the era years named with the rules", 2003, "Sheep", "Black", "Water", "7511", "5763",
       "4701", "2547", "  (22 year of 78 cycle)"},
      {"2000", 2000, "Dragon", "White", "Metal", "7508", "5760", "4698", "2544",
       "  (19 year of 78 cycle)"},
      {"1984", 1984, "Mouse", "Blue", "Wood", "7492", "5744", "4682", "2528",
       "  (3 year of 78 cycle)"},
      {"year 0", 0, "Monkey", "White", "Metal", "5508", "3760", "2698", "544",
       "  (59 year of 44 cycle)"},
      {"year -1 follows the same cycles", -1, "Sheep", "Yellow", "Soil", "5507", "3759", "2697",
       "543", "  (58 year of 44 cycle)"},
      {"first year of the Chinese count", -2697, "Pig", "Black", "Water", "2811", "1063", "1",
       "-2153", "  (2 year of 0 cycle)"},
      {"Chinese year 0 has no cycle text", -2698, "Dog", "Black", "Water", "2810", "1062", "0",
       "-2154", ""},
      {"lowest 32-bit year", kLowestYear, "Mouse", "Black", "Water", "-2147478140", "-2147479888",
       "-2147480950", "-2147483104", ""},
      {"highest year passing every era", 2147478139, "Rabbit", "Yellow", "Soil", "2147483647",
       "2147481899", "2147480837", "2147478683", "  (18 year of 35791347 cycle)"},
  };
  const Texts texts = LoadedTexts();
  for (const YearRow& row : rows) {
    SCOPED_TRACE(row.what);
    const std::int32_t year = row.year;
    EXPECT_EQ(Animal(texts, kEnglish, year), row.animal);
    EXPECT_EQ(Color(texts, kEnglish, year), row.color);
    EXPECT_EQ(Element(texts, kEnglish, year), row.element);
    EXPECT_EQ(OutcomeOf([&] { return OldChristianYear(year, false); }), row.oldChristian);
    EXPECT_EQ(OutcomeOf([&] { return JewishYear(year, false); }), row.jewish);
    EXPECT_EQ(OutcomeOf([&] { return ChineseYear(year); }), row.chinese);
    EXPECT_EQ(OutcomeOf([&] { return BuddhistYear(year); }), row.buddhist);
    // ChineseYear is called directly here, which works because no row goes beyond the range of
    // that era.
    EXPECT_EQ(CycleText(texts, kEnglish, ChineseYear(year)), row.cycle);
  }
}

// The flag adds one to the year number, so it also lowers the highest usable year by one:
// 2147478139 passes without it and overflows with it.
TEST(YearFacts, LateMonthsAddOneToTheTwoCreationEras) {
  EXPECT_EQ(OldChristianYear(2004, true), 7513);
  EXPECT_EQ(JewishYear(2004, true), 5765);
  EXPECT_EQ(OldChristianYear(kLowestYear, true), -2147478139);
  EXPECT_EQ(JewishYear(kLowestYear, true), -2147479887);
  EXPECT_EQ(OutcomeOf([] { return OldChristianYear(2147478139, true); }), "Integer overflow");
  EXPECT_EQ(OutcomeOf([] { return OldChristianYear(2147478140, false); }), "Integer overflow");
}

struct EraLimitRow {
  const char* what;
  // A plain function pointer. The lambdas capture nothing, so they convert to it while fixing the
  // month flag that two of the eras take.
  std::int32_t (*era)(std::int32_t);
  std::int32_t highestYear;  // the last year whose era year still fits 32 bits
};

// Each limit is the largest 32-bit value minus the era's offset, for example 2147483647 - 544 =
// 2147483103 for the Buddhist era.
TEST(YearFacts, EachEraOverflowsJustAboveItsHighestYear) {
  const EraLimitRow rows[] = {
      {"old Christian, early months", [](std::int32_t y) { return OldChristianYear(y, false); },
       2147478139},
      {"old Christian, late months", [](std::int32_t y) { return OldChristianYear(y, true); },
       2147478138},
      {"Jewish, early months", [](std::int32_t y) { return JewishYear(y, false); }, 2147479887},
      {"Jewish, late months", [](std::int32_t y) { return JewishYear(y, true); }, 2147479886},
      {"Chinese", ChineseYear, 2147480949},
      {"Buddhist", BuddhistYear, 2147483103},
  };
  for (const EraLimitRow& row : rows) {
    SCOPED_TRACE(row.what);
    // Reaching exactly the largest value shows that the limit is not set too low; the next line
    // shows that it is not too high.
    EXPECT_EQ(row.era(row.highestYear), kHighestYear);
    EXPECT_EQ(OutcomeOf([&] { return row.era(row.highestYear + 1); }), "Integer overflow");
    EXPECT_EQ(OutcomeOf([&] { return row.era(kHighestYear); }), "Integer overflow");
    // The lowest year must stay negative and not wrap round to a positive number.
    EXPECT_LT(row.era(kLowestYear), 0);
  }
}

TEST(YearFacts, RussianNamesAndCycleText) {
  const Texts texts = LoadedTexts();
  EXPECT_EQ(Animal(texts, kRussian, 2004), "Обезьяна");
  EXPECT_EQ(Color(texts, kRussian, 2004), "Синий");
  EXPECT_EQ(Element(texts, kRussian, 2004), "Дерево");
  EXPECT_EQ(Color(texts, kRussian, 2002), "Чёрный");
  EXPECT_EQ(Element(texts, kRussian, 1999), "Земля");
  EXPECT_EQ(CycleText(texts, kRussian, ChineseYear(2004)), "  (23 год 78 -ого цикла)");
  EXPECT_EQ(CycleText(texts, kRussian, 0), "");
}

struct CycleRow {
  const char* what;
  std::int32_t chineseYear;
  const char* expected;
};

// The cycle number is the year divided by 60, and the position is the remainder plus one. Year 1
// is therefore the second year of cycle 0, and year 60 opens cycle 1. Zero and negative years give
// no text.
TEST(CycleText, NumbersTheYearWithinItsSixtyYearCycle) {
  const CycleRow rows[] = {
      {"first year of all", 1, "  (2 year of 0 cycle)"},
      {"last year of cycle 0", 59, "  (60 year of 0 cycle)"},
      {"first year of cycle 1", 60, "  (1 year of 1 cycle)"},
      {"highest Chinese year", kHighestYear, "  (8 year of 35791394 cycle)"},
      {"zero", 0, ""},
      {"negative", -1, ""},
      {"lowest", kLowestYear, ""},
  };
  const Texts texts = LoadedTexts();
  for (const CycleRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(CycleText(texts, kEnglish, row.chineseYear), row.expected);
  }
}

// The cycle position found by adding 120 years until the year is positive, then taking the
// remainders of Y' + 2 by 12 and of Y' + 4 by 10.
struct CyclePosition {
  // Held in 64 bits, because adding 120 to the highest year would overflow 32.
  std::int64_t animal;
  std::int64_t color;
};

CyclePosition CyclePositionByAdding(std::int32_t year) {
  std::int64_t shifted = std::int64_t{year} + 120;
  while (shifted <= 0) shifted += 120;
  // The sum is positive by now, so the remainders cannot be negative. Adding 120 changes neither
  // of them, as it is a multiple of both 12 and 10: year -1 becomes 119 and gives 1 and 3, "Sheep"
  // and "Yellow".
  return {(shifted + 2) % 12, (shifted + 4) % 10};
}

TEST(YearFacts, CycleIndicesMatchTheRepeatedAddition) {
  const auto expectSame = [](std::int32_t year) {
    const CyclePosition expected = CyclePositionByAdding(year);
    EXPECT_EQ(AnimalIndex(year), expected.animal) << "year " << year;
    EXPECT_EQ(ColorIndex(year), expected.color) << "year " << year;
  };
  // Covers each position of the common 60-year cycle many times on both sides of zero. The
  // extremes are only sampled, since the lowest year takes nearly 18 million additions.
  for (std::int32_t year = -3000; year <= 3000; ++year) expectSame(year);
  for (const std::int32_t year :
       {kLowestYear, kLowestYear + 1, -1000000007, 2147483247, kHighestYear - 1, kHighestYear}) {
    expectSame(year);
  }
}

TEST(YearFacts, NameLookUpsLeaveTheTextForAnIndexOutOfRange) {
  const Texts texts = LoadedTexts();
  // 12 is the first index past the animals. Without a range check it would reach the next texts in
  // the table, the colours.
  const std::int32_t animalOutside[] = {12, -1, kLowestYear, kHighestYear};
  for (const std::int32_t k : animalOutside) {
    std::string name = "unchanged";
    AnimalName(texts, kEnglish, k, name);
    EXPECT_EQ(name, "unchanged") << "k " << k;
  }
  // 11 is valid for animals but not here, so the look-ups cannot share one limit.
  const std::int32_t colorOutside[] = {10, 11, -1, -10, kLowestYear, kHighestYear};
  for (const std::int32_t k : colorOutside) {
    std::string color = "unchanged";
    std::string element = "unchanged";
    ColorName(texts, kEnglish, k, color);
    ElementName(texts, kEnglish, k, element);
    EXPECT_EQ(color, "unchanged") << "k " << k;
    EXPECT_EQ(element, "unchanged") << "k " << k;
  }
  // The last valid indices still work, and each call replaces the text left by the one before.
  std::string last;
  AnimalName(texts, kEnglish, 11, last);
  EXPECT_EQ(last, "Serpent");
  ColorName(texts, kEnglish, 9, last);
  EXPECT_EQ(last, "Blue");
  ElementName(texts, kEnglish, 0, last);
  EXPECT_EQ(last, "Fire");
}

}  // namespace
}  // namespace dayvane
