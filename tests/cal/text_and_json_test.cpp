// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "cal/counted_words.h"
#include "cal/date_text.h"
#include "cal/environment.h"
#include "cal/json.h"
#include "cal/letter_case.h"
#include "cal/text_width.h"
#include "cal/visible_text.h"

namespace dayvane {
namespace {

TEST(Json, StringsAreEscaped) {
  const struct {
    const char* name;
    // Held as std::string and not const char*, since one row has a NUL inside: built with the
    // length 3, "'\0'" keeps its closing quote, where a C string would end after the first
    // character.
    std::string text;
    std::string json;
  } cases[] = {
      {"plain", "March 2004", "\"March 2004\""},
      {"leading spaces kept", " In days:", "\" In days:\""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"controls", std::string("\n\t\x01\x1f\x7f", 5), "\"\\n\\t\\u0001\\u001f\\u007f\""},
      {"a NUL", std::string("'\0'", 3), "\"'\\u0000'\""},
      {"Cyrillic passes through", "Март", "\"Март\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.name;
}

// Members stay in the order they were added, "b" before "a", and values are taken as JSON already
// written: the text "1" comes out as the number 1, without quotes.
TEST(Json, ObjectsAndArraysKeepTheirOrder) {
  EXPECT_EQ(JsonObject().Text(), "{}");
  EXPECT_EQ(JsonArray({}), "[]");
  EXPECT_EQ(JsonObject().Add("b", "1").Add("a", JsonArray({"null", "2"})).Text(),
            "{\"b\":1,\"a\":[null,2]}");
  // The flag decides, not the number: with false the 5 is dropped and null is written.
  EXPECT_EQ(JsonNumberOrNull(-5, true), "-5");
  EXPECT_EQ(JsonNumberOrNull(5, false), "null");
}

// The expected texts are the shortest digits that still read back to the same double, so -9869/7
// stops after 16 digits.
TEST(Json, NumbersReadBackToTheSameDouble) {
  EXPECT_EQ(JsonNumber(-9869.0 / 7.0), "-1409.857142857143");
  EXPECT_EQ(JsonNumber(60.0 / 7.0), "8.571428571428571");
  EXPECT_EQ(JsonNumber(60.0), "60");
  EXPECT_EQ(JsonNumber(0.0), "0");
  EXPECT_EQ(JsonNumber(-0.1), "-0.1");
  EXPECT_EQ(JsonNumber(1e-7), "1e-07");
  // Compared with == and not within a tolerance, since the promise is the identical double.
  // 5e-324, the smallest positive one, checks the subnormal end.
  for (const double value : {1.0 / 3.0, -2147483648.0 / 7.0, 89478485.0 / 30.435, 5e-324})
    EXPECT_EQ(std::strtod(JsonNumber(value).c_str(), nullptr), value) << JsonNumber(value);
  // The shorter of the two notations is taken: "1e+05" has five characters against six for 100000,
  // while 123456 is shorter written plainly.
  EXPECT_EQ(JsonNumber(100000.0), "1e+05");
  EXPECT_EQ(JsonNumber(123456.0), "123456");
  EXPECT_EQ(JsonNumber(1e16), "1e+16");
  EXPECT_EQ(JsonNumber(-0.0), "-0");
  // The product overflows to infinity, which JSON has no number for.
  EXPECT_EQ(JsonNumber(1e300 * 1e300), "null");
}

TEST(Json, NumbersAreWrittenAsToCharsWritesThem) {
  // Random doubles of every size, and the quotients the distance writes.
  std::mt19937_64 random(35);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_int_distribution<int> days(-2147483647, 2147483647);
  // Even rounds take a random bit pattern, odd ones a random day count divided by 7 (i % 4 is 1)
  // or by 30.435 (i % 4 is 3). The index printed on a mismatch therefore tells which kind of value
  // failed.
  for (int i = 0; i < 20000; ++i) {
    double value = 0;
    if (i % 2 == 0) {
      const std::uint64_t pattern = bits(random);
      // Copying the bytes turns the pattern into a double without reading it through a pointer of
      // another type, which would be undefined.
      std::memcpy(&value, &pattern, sizeof value);
      // Infinities must be left out: JsonNumber writes null for them, while to_chars writes "inf".
      if (!std::isfinite(value)) continue;
    } else {
      value = days(random) / (i % 4 == 1 ? 7.0 : 30.435);
    }
    char expected[64];
    // to_chars adds no closing NUL, so the text is taken up to the returned end. The shortest form
    // of a double needs at most 24 characters, well within the 64.
    const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
    ASSERT_EQ(JsonNumber(value), std::string(expected, end)) << i;
  }
}

// Escaping goes byte by byte: a control character without a letter of its own becomes three octal
// digits, as 0x1B becomes \033. A backslash is doubled so that a typed \033 stays distinct from a
// real escape character. C1 controls are valid UTF-8 but still escaped, up to U+009F; U+00A0
// passes. Malformed sequences, such as the two-byte form of "/" or the surrogate U+D800, are
// escaped whole.
TEST(VisibleText, ControlCharactersBecomeEscapes) {
  const struct {
    const char* name;
    std::string text;
    std::string visible;
  } cases[] = {
      {"plain", "2004-1-1", "2004-1-1"},
      {"escape", "\x1b[2J", "\\033[2J"},
      {"named controls", "\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
      {"other controls", std::string("\0\x01\x1f\x7f", 4), "\\000\\001\\037\\177"},
      {"a backslash", "a\\b", "a\\\\b"},
      {"C1 controls", "\xC2\x80\xC2\x9B", "\\302\\200\\302\\233"},
      {"the character after C1", "\xC2\xA0", "\xC2\xA0"},
      {"Cyrillic", "Сентябрь", "Сентябрь"},
      {"four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"a lone continuation", "\x80", "\\200"},
      {"cut short", "\xD0", "\\320"},
      {"overlong", "\xC0\xAF", "\\300\\257"},
      {"a surrogate", "\xED\xA0\x80", "\\355\\240\\200"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\364\\220\\200\\200"},
  };
  for (const auto& c : cases) EXPECT_EQ(VisibleText(c.text), c.visible) << c.name;
}

// Russian goes by the last two digits first: 11 to 14 take the third form, so 112 gives "дней"
// although it ends in 2. Otherwise a last digit 1 takes the first form, 2 to 4 the second and the
// rest the third. English has the singular for 1 and -1 alone, so 21 is "days". INT64_MIN is here
// because its magnitude does not fit the signed type.
TEST(CountedWords, TheFormEachNumberTakes) {
  const struct {
    std::int64_t count;
    const char* english;
    const char* russian;
  } cases[] = {
      {0, "0 days", "0 дней"},
      {1, "1 day", "1 день"},
      {2, "2 days", "2 дня"},
      {4, "4 days", "4 дня"},
      {5, "5 days", "5 дней"},
      {11, "11 days", "11 дней"},
      {12, "12 days", "12 дней"},
      {14, "14 days", "14 дней"},
      {21, "21 days", "21 день"},
      {22, "22 days", "22 дня"},
      {25, "25 days", "25 дней"},
      {101, "101 days", "101 день"},
      {111, "111 days", "111 дней"},
      {112, "112 days", "112 дней"},
      {-1, "-1 day", "-1 день"},
      {-3, "-3 days", "-3 дня"},
      {-11, "-11 days", "-11 дней"},
      {4294086494, "4294086494 days", "4294086494 дня"},
      {INT64_MIN, "-9223372036854775808 days", "-9223372036854775808 дней"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Counted(c.count, kDays, kEnglish), c.english);
    EXPECT_EQ(Counted(c.count, kDays, kRussian), c.russian);
  }
  EXPECT_EQ(Counted(1, kWorkdays, kRussian), "1 рабочий день");
  EXPECT_EQ(Counted(3, kWorkdays, kRussian), "3 рабочих дня");
  // Years need a third form from another word, "лет" beside "года", so the forms cannot be made by
  // changing an ending.
  EXPECT_EQ(Counted(0, kYears, kRussian), "0 лет");
  EXPECT_EQ(Counted(23, kYears, kRussian), "23 года");
  EXPECT_EQ(Counted(5, kMonths, kRussian), "5 месяцев");
  EXPECT_EQ(Counted(1, kMonths, kEnglish), "1 month");
}

// Month and day are padded to two digits but the year is not, so year 0 is a single "0". In JSON
// the fields are plain numbers, where a leading zero would be invalid.
TEST(DateText, ReadsBackAsTheSameDate) {
  EXPECT_EQ(DateText({2004, 2, 29}), "2004-02-29");
  EXPECT_EQ(DateText({0, 12, 1}), "0-12-01");
  EXPECT_EQ(DateText({-1, 2, 28}), "-1-02-28");
  EXPECT_EQ(DateText({-5877607, 7, 1}), "-5877607-07-01");
  EXPECT_EQ(DateJson({-1, 2, 28}), "{\"year\":-1,\"month\":2,\"day\":28}");
}

TEST(LetterCase, LatinAndCyrillicCapitalsMadeSmall) {
  EXPECT_EQ(SmallLetters("SEPTEMBER sep"), "september sep");
  // The whole alphabet is needed: capitals from Р on change their first UTF-8 byte too (D0 A0
  // becomes D1 80), and Ё lies outside the run from А to Я.
  EXPECT_EQ(SmallLetters("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"), "абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  EXPECT_EQ(SmallLetters("абв ёж"), "абв ёж");
  EXPECT_EQ(SmallLetters("ÄÖ 1-2"), "ÄÖ 1-2");  // only the two alphabets the names use
  // A first byte with nothing after it must be passed on unchanged, without reading past the end.
  EXPECT_EQ(SmallLetters(std::string("\xD0", 1)), std::string("\xD0", 1));
}

// "Март" is eight bytes but four columns. Padding adds up to the width and never cuts: "2004"
// stays whole in a width of 2.
TEST(TextWidth, CountsCharactersNotBytes) {
  EXPECT_EQ(Columns("Март"), 4u);
  EXPECT_EQ(PadRight("ПН", 3), "ПН ");
  EXPECT_EQ(PadLeft("7", 2), " 7");
  EXPECT_EQ(PadLeft("2004", 2), "2004");
  // Nine columns in 20 leave 11; half, rounded down, gives five spaces on the left, and none are
  // added on the right.
  EXPECT_EQ(Centred("Март 2004", 20), "     Март 2004");
  EXPECT_EQ(Centred("wider than the width", 5), "wider than the width");
  EXPECT_EQ(TrimmedRight("a b  "), "a b");
  EXPECT_EQ(TrimmedRight("   "), "");
  EXPECT_EQ(TrimmedLeft(" In days:"), "In days:");
  EXPECT_EQ(TrimmedLeft("  (23 year of 78 cycle)"), "(23 year of 78 cycle)");
  EXPECT_EQ(TrimmedLeft("   "), "");
}

// The order is LC_ALL, LC_MESSAGES, LANG. A null or empty value passes the choice on, but a set
// one ends the search even when it is not Russian: "C" in LC_ALL gives English over two Russian
// values.
TEST(Language, TheFirstLocaleVariableSetDecides) {
  const struct {
    const char* name;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Lang expected;
  } cases[] = {
      {"nothing set", nullptr, nullptr, nullptr, kEnglish},
      {"LANG Russian", nullptr, nullptr, "ru_RU.UTF-8", kRussian},
      {"LANG bare ru", nullptr, nullptr, "ru", kRussian},
      {"LANG English", nullptr, nullptr, "en_US.UTF-8", kEnglish},
      {"LC_MESSAGES over LANG", nullptr, "ru_RU", "C", kRussian},
      {"LC_ALL over both", "C", "ru_RU", "ru_RU", kEnglish},
      {"empty LC_ALL is not set", "", nullptr, "ru_RU", kRussian},
      {"upper-case RU is not Russian", nullptr, nullptr, "RU", kEnglish},
      {"Russian as a later part is not Russian", nullptr, nullptr, "en_RU", kEnglish},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected) << c.name;
}

// TERM is compared as a whole, so "dumber" is allowed. NO_COLOR counts by being non-empty and not
// by its value, so "0" turns reverse video off as well.
TEST(Terminal, ReverseVideoUnlessDumbOrColourless) {
  const struct {
    const char* name;
    const char* term;
    const char* noColor;
    bool allowed;
  } cases[] = {
      {"a terminal", "xterm-256color", nullptr, true},
      {"no TERM", nullptr, nullptr, true},
      {"a dumb terminal", "dumb", nullptr, false},
      {"NO_COLOR set", "xterm", "1", false},
      {"NO_COLOR set to anything", "xterm", "0", false},
      {"an empty NO_COLOR is not set", "xterm", "", true},
      {"a terminal whose name holds dumb", "dumber", nullptr, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReverseVideoAllowed(c.term, c.noColor), c.allowed) << c.name;
}

}  // namespace
}  // namespace dayvane
