// SPDX-License-Identifier: GPL-3.0-or-later
// The year facts at any 32-bit year, in both languages, with and without the month correction;
// the input holds the year, any number k and a byte of flags.
// - AnimalIndex and ColorIndex are the non-negative remainders of year + 2 by 12 and of year + 4
//   by 10, worked out here on a count shifted by whole cycles so that it is never negative;
// - the four era years are the sums worked out in 64 bits, or fail with exactly "Integer
//   overflow" exactly when the sum leaves 32 bits;
// - the cycle text of the Chinese year, and of k, is empty for 0 or less and otherwise reads
//   "  (n year of m cycle)" (in the language's words) with n in 1..60 and n - 1 + 60 m the year;
// - the name look-ups give the English names of the table here, the same name for both colours
//   and both elements of a pair, and leave the text unchanged for any k out of range.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/failure.h"
#include "engine/texts.h"
#include "engine/year_facts.h"
#include "fuzz_support.h"

namespace {

using dayvane::fuzz::Require;

constexpr std::string_view kAnimals[] = {"Horse", "Sheep",  "Monkey", "Rooster",
                                         "Dog",   "Pig",    "Mouse",  "Cow",
                                         "Tiger", "Rabbit", "Dragon", "Serpent"};
constexpr std::string_view kColors[] = {"Red",   "Red",   "Yellow", "Yellow", "White",
                                        "White", "Black", "Black",  "Blue",   "Blue"};
constexpr std::string_view kElements[] = {"Fire",  "Fire",  "Soil",  "Soil", "Metal",
                                          "Metal", "Water", "Water", "Wood", "Wood"};

const dayvane::Texts& LoadedTexts() {
  static const dayvane::Texts texts = [] {
    dayvane::Texts loaded;
    dayvane::LoadTexts(loaded);
    return loaded;
  }();
  return texts;
}

// 2^28 cycles make any 32-bit year plus its offset positive.
std::int64_t Remainder(std::int32_t year, std::int64_t offset, std::int64_t cycle) {
  return (year + offset + cycle * (std::int64_t{1} << 28)) % cycle;
}

template <typename Era>
void CheckEra(Era era, std::int32_t year, std::int64_t sum) {
  std::int32_t result = 0;
  std::string failure;
  const std::string what = std::to_string(year);
  const bool returned = dayvane::fuzz::Returns([&] { result = era(year); },
                                               [&](std::string f) { failure = f; }, what);
  if (sum >= INT32_MIN && sum <= INT32_MAX) {
    Require(returned && result == sum, "an era year is not the sum", what);
  } else {
    Require(failure == dayvane::kIntegerOverflow,
            "an era year outside 32 bits did not fail with \"Integer overflow\"", what);
  }
}

// The whole number at the front of `text`, taken off; -1 when there is none.
std::int64_t TakeNumber(std::string_view& text) {
  std::int64_t number = 0;
  std::size_t digits = 0;
  while (digits < text.size() && digits < 12 && text[digits] >= '0' && text[digits] <= '9') {
    number = number * 10 + (text[digits++] - '0');
  }
  text.remove_prefix(digits);
  return digits == 0 ? -1 : number;
}

bool TakeWord(std::string_view& text, std::string_view word) {
  if (text.substr(0, word.size()) != word) return false;
  text.remove_prefix(word.size());
  return true;
}

void CheckCycleText(dayvane::Lang lang, std::int32_t chineseYear) {
  const std::string text = dayvane::CycleText(LoadedTexts(), lang, chineseYear);
  if (chineseYear <= 0) {
    Require(text.empty(), "a cycle text for a Chinese year of 0 or less", text);
    return;
  }
  const bool english = lang == dayvane::kEnglish;
  std::string_view rest = text;
  const bool opens = TakeWord(rest, "  (");
  const std::int64_t place = TakeNumber(rest);
  const bool yearOf = TakeWord(rest, english ? " year of " : " год ");
  const std::int64_t cycle = TakeNumber(rest);
  const bool closes = TakeWord(rest, english ? " cycle)" : " -ого цикла)") && rest.empty();
  Require(opens && yearOf && closes && place >= 1 && place <= 60 && cycle >= 0,
          "the cycle text is not \"  (n year of m cycle)\"", text);
  Require(place - 1 + 60 * cycle == chineseYear, "the cycle text is not the Chinese year", text);
}

using Lookup = void (*)(const dayvane::Texts&, dayvane::Lang, std::int32_t, std::string&);

std::string Name(Lookup lookup, dayvane::Lang lang, std::int32_t k) {
  std::string name = "unchanged";
  lookup(LoadedTexts(), lang, k, name);
  return name;
}

template <std::size_t kCount>
void CheckNames(Lookup lookup, const std::string_view (&english)[kCount], dayvane::Lang lang,
                std::int32_t k) {
  const std::string name = Name(lookup, lang, k);
  if (k < 0 || k >= static_cast<std::int32_t>(kCount)) {
    Require(name == "unchanged", "a name for k out of range", std::to_string(k));
    return;
  }
  Require(!name.empty() && name != "unchanged", "no name for k in range", std::to_string(k));
  if (lang == dayvane::kEnglish) Require(name == english[k], "a wrong name", name);
  if (kCount == 10) Require(name == Name(lookup, lang, k ^ 1), "a pair of different names", name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dayvane::fuzz::ByteReader bytes(data, size);
  const std::int32_t year = bytes.Int32();
  const std::int32_t k = bytes.Int32();
  const std::uint8_t flags = bytes.Byte();
  const bool lateMonths = flags & 1;
  const dayvane::Lang lang = flags & 2 ? dayvane::kRussian : dayvane::kEnglish;
  const int correction = lateMonths ? 1 : 0;
  const std::string what = std::to_string(year);

  const std::int32_t animal = dayvane::AnimalIndex(year);
  const std::int32_t color = dayvane::ColorIndex(year);
  Require(animal == Remainder(year, 2, 12), "the animal is not (year + 2) mod 12", what);
  Require(color == Remainder(year, 4, 10), "the colour is not (year + 4) mod 10", what);
  for (std::int32_t index : {animal, k}) CheckNames(dayvane::AnimalName, kAnimals, lang, index);
  for (std::int32_t index : {color, k}) {
    CheckNames(dayvane::ColorName, kColors, lang, index);
    CheckNames(dayvane::ElementName, kElements, lang, index);
  }

  CheckEra([&](std::int32_t y) { return dayvane::OldChristianYear(y, lateMonths); }, year,
           std::int64_t{year} + 5508 + correction);
  CheckEra([&](std::int32_t y) { return dayvane::JewishYear(y, lateMonths); }, year,
           std::int64_t{year} + 3760 + correction);
  CheckEra(dayvane::ChineseYear, year, std::int64_t{year} + 2698);
  CheckEra(dayvane::BuddhistYear, year, std::int64_t{year} + 544);

  if (std::int64_t{year} + 2698 <= INT32_MAX) CheckCycleText(lang, dayvane::ChineseYear(year));
  CheckCycleText(lang, k);
  return 0;
}
