// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/distance.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/failure.h"
#include "failure_text.h"

namespace dayvane {
namespace {

// Checks the way from the day text on a page to the six texts of a distance. DayNumberOf turns a
// day and its page's day count into a day number, DaysBetween takes the memorized number from it,
// and DistanceTexts writes a difference in six units, cut to fourteen characters. Bad text, a
// difference beyond 32 bits and too many hours each fail with a text of their own. OutcomeOf turns
// values and failures into strings, so one expected column can hold both.
struct ClipRow {
  const char* what;
  const char* text;
  const char* expected;
};

TEST(ClipTo14, KeepsTheFirstFourteenWholeCharacters) {
  // Characters are counted, not bytes: fifteen euro signs lose one and keep 42 of their 45 bytes.
  // The sign and the separator count too, and the digits beyond are dropped: -0.142857142857143
  // ends in 285, where rounding would give 286.
  const ClipRow rows[] = {
      {"empty text", "", ""},
      {"short text", "366", "366"},
      {"exactly fourteen", "-7730941104000", "-7730941104000"},
      {"fifteen cut without rounding", "0.142857142857143", "0.142857142857"},
      {"negative value cut", "-0.142857142857143", "-0.14285714285"},
      {"zero left at the end stays", "11.9927714802037", "11.99277148020"},
      {"sixteen characters", "1.9714144898965X", "1.971414489896"},
      {"fourteen Cyrillic letters unchanged", "АБВГДЕЖЗИЙКЛМН", "АБВГДЕЖЗИЙКЛМН"},
      {"Cyrillic cut between letters", "ВыбратьРусский язык", "ВыбратьРусский"},
      {"mixed widths", "год: 2004 год: 2005", "год: 2004 год:"},
      {"three-byte characters", "€€€€€€€€€€€€€€€", "€€€€€€€€€€€€€€"},
  };
  for (const ClipRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(ClipTo14(row.text), row.expected);
  }
}

struct DayNumberRow {
  const char* what;
  const char* dayText;
  std::int32_t dayCount;
  char separator;
  std::string expected;
};

TEST(DayNumberOf, SubtractsTheDayCountOfThePage) {
  // The day number is the day minus the day count, which makes 1 January 2004 day 1: 1 March 2004
  // gives 1 - (-60) = 61, and 31 December 2003 gives 31 - 31 = 0. The lowest day count needs a
  // 64-bit result, as 31 + 2147483648 = 2147483679.
  const DayNumberRow rows[] = {
      {"1 January 2004", "1", 0, '.', "1"},
      {"2 January 2004", "2", 0, '.', "2"},
      {"31 December 2003", "31", 31, '.', "0"},
      {"1 January 2003", "1", 365, '.', "-364"},
      {"1 March 2004", "1", -60, '.', "61"},
      {"comma separator reads the same digits", "14", -60, ',', "74"},
      {"beyond 32 bits stays a 64-bit number", "31", std::numeric_limits<std::int32_t>::min(), '.',
       "2147483679"},
      {"empty day text", "", 0, '.', "'' is not a valid floating point value"},
      {"weekday name", "MO", 0, '.', "'MO' is not a valid floating point value"},
  };
  for (const DayNumberRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(OutcomeOf([&] {
                return std::to_string(DayNumberOf(row.dayText, row.dayCount, row.separator));
              }),
              row.expected);
  }
}

struct DistanceRow {
  const char* what;
  std::int32_t days;
  char separator;
  std::array<const char*, 6> expected;  // days, weeks, months, hours, minutes, seconds
};

TEST(HoldsDayNumber, TellsTextsThatReadAsANumber) {
  struct Row {
    const char* text;
    char separator;
    bool holds;
  };
  // A number need not be a whole day, and blanks around it are allowed. The separator decides for
  // "1,5", and 1e99999 has the form of a number but is too large to be read as one.
  const Row rows[] = {
      {"1", '.', true},    {"31", '.', true},       {" 7 ", '.', true}, {"1e1", '.', true},
      {"1,5", ',', true},  {"", '.', false},        {"MO", '.', false}, {"ПН", '.', false},
      {"1,5", '.', false}, {"1e99999", '.', false}, {"-", '.', false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(HoldsDayNumber(row.text, row.separator), row.holds) << '"' << row.text << '"';
}

TEST(DaysBetween, GivesTheDifferenceWhileItFitsThirtyTwoBits) {
  constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
  struct Row {
    const char* what;
    std::int64_t dayNumber;
    std::int32_t memorized;
    const char* outcome;
  };
  // The limit applies to the difference, not to the day number: -2147483647 - 1 still fits,
  // -2147483648 - 1 does not. The last two rows would overflow 64 bits as well, which is undefined
  // in C++, so the check cannot wait for the finished subtraction.
  const Row rows[] = {
      {"same day", 61, 61, "0"},
      {"forwards", 61, 1, "60"},
      {"backwards", 1, 61, "-60"},
      {"largest distance", 2147483647, 0, "2147483647"},
      {"smallest distance", -2147483647, 1, "-2147483648"},
      {"one past the largest", 2147483648, 0, "Range check error"},
      {"one past the smallest", -2147483648, 1, "Range check error"},
      {"64-bit overflow upwards", kInt64Max, -1, "Range check error"},
      {"64-bit overflow downwards", kInt64Min, 1, "Range check error"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(OutcomeOf([&] { return DaysBetween(row.dayNumber, row.memorized); }), row.outcome);
  }
}

TEST(DistanceTexts, GivesTheSixValuesEachCutToFourteenCharacters) {
  // Hours set the limit: 89478485 * 24 = 2147483640 fits 32 bits, one day more gives 2147483664.
  // Minutes and seconds may be far larger than 32 bits, yet they fail together with the hours. The
  // month values fit 30.435 days to a month: 60 / 30.435 = 1.9714144898965, cut to 1.971414489896.
  const DistanceRow rows[] = {
      {"same day", 0, '.', {"0", "0", "0", "0", "0", "0"}},
      {"one day after", 1, '.', {"1", "0.142857142857", "0.032856908164", "24", "1440", "86400"}},
      {"one day before",
       -1,
       '.',
       {"-1", "-0.14285714285", "-0.03285690816", "-24", "-1440", "-86400"}},
      {"1 March from 1 January 2004",
       60,
       '.',
       {"60", "8.571428571428", "1.971414489896", "1440", "86400", "5184000"}},
      {"a leap year",
       366,
       '.',
       {"366", "52.28571428571", "12.02562838836", "8784", "527040", "31622400"}},
      {"a common year",
       365,
       '.',
       {"365", "52.14285714285", "11.99277148020", "8760", "525600", "31536000"}},
      {"largest distance after",
       89478485,
       '.',
       {"89478485", "12782640.71428", "2939986.364383", "2147483640", "128849018400",
        "7730941104000"}},
      {"largest distance before",
       -89478485,
       '.',
       {"-89478485", "-12782640.7142", "-2939986.36438", "-2147483640", "-128849018400",
        "-7730941104000"}},
      {"comma separator", 1, ',', {"1", "0,142857142857", "0,032856908164", "24", "1440", "86400"}},
      {"too far after for hours",
       89478486,
       '.',
       {"89478486", "12782640.85714", "2939986.397240", "Integer overflow", "Integer overflow",
        "Integer overflow"}},
      {"too far before for hours",
       -89478486,
       '.',
       {"-89478486", "-12782640.8571", "-2939986.39724", "Integer overflow", "Integer overflow",
        "Integer overflow"}},
      {"largest 32-bit distance",
       std::numeric_limits<std::int32_t>::max(),
       '.',
       {"2147483647", "306783378.1428", "70559672.97519", "Integer overflow", "Integer overflow",
        "Integer overflow"}},
      {"smallest 32-bit distance",
       std::numeric_limits<std::int32_t>::min(),
       '.',
       {"-2147483648", "-306783378.285", "-70559673.0080", "Integer overflow", "Integer overflow",
        "Integer overflow"}},
  };
  for (const DistanceRow& row : rows) {
    SCOPED_TRACE(row.what);
    // Built outside OutcomeOf, so construction must succeed even when the distance is too long for
    // hours; the failure belongs to rows 3 to 5, and rows 0 to 2 still give their text.
    const DistanceTexts texts(row.days, row.separator);
    for (int index = 0; index < 6; ++index) {
      EXPECT_EQ(OutcomeOf([&] { return texts.Row(index); }), row.expected[index])
          << "row " << index;
    }
  }
}

TEST(DistanceTexts, RefusesARowOutsideTheGrid) {
  // At this distance rows 3 to 5 fail with "Integer overflow", so the different text below shows
  // that the index is checked on its own.
  const DistanceTexts texts(89478486, '.');
  EXPECT_EQ(OutcomeOf([&] { return texts.Row(-1); }), "Range check error");
  EXPECT_EQ(OutcomeOf([&] { return texts.Row(6); }), "Range check error");
}

}  // namespace
}  // namespace dayvane
