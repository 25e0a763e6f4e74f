// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include <gtest/gtest.h>

#include "cal/environment.h"
#include "cal/json.h"
#include "cal/text_width.h"

namespace dayvane {
namespace {

TEST(Json, StringsAreEscaped) {
  const struct {
    const char* name;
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

TEST(Json, ObjectsAndArraysKeepTheirOrder) {
  EXPECT_EQ(JsonObject().Text(), "{}");
  EXPECT_EQ(JsonArray({}), "[]");
  EXPECT_EQ(JsonObject().Add("b", "1").Add("a", JsonArray({"null", "2"})).Text(),
            "{\"b\":1,\"a\":[null,2]}");
  EXPECT_EQ(JsonNumberOrNull(-5, true), "-5");
  EXPECT_EQ(JsonNumberOrNull(5, false), "null");
}

TEST(TextWidth, CountsCharactersNotBytes) {
  EXPECT_EQ(Columns("Март"), 4u);
  EXPECT_EQ(PadRight("ПН", 3), "ПН ");
  EXPECT_EQ(PadLeft("7", 2), " 7");
  EXPECT_EQ(PadLeft("2004", 2), "2004");
  EXPECT_EQ(Centred("Март 2004", 20), "     Март 2004");
  EXPECT_EQ(Centred("wider than the width", 5), "wider than the width");
  EXPECT_EQ(TrimmedRight("a b  "), "a b");
  EXPECT_EQ(TrimmedRight("   "), "");
}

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

}  // namespace
}  // namespace dayvane
