// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year_facts.h"

#include "engine/checked_int.h"
#include "engine/floor_division.h"
#include "engine/text_entry.h"

namespace dayvane {

namespace {

// Turns a year number into its places in repeating cycles, the names of those places and the
// year's number in other eras. The indexes from AnimalIndex and ColorIndex stay within the range
// that the name functions accept, and a result of ChineseYear can go on to CycleText. No state is
// kept between calls.
constexpr std::int32_t kAnimals = 12;
constexpr std::int32_t kColors = 10;
constexpr std::int32_t kCycleYears = 60;

// The place in a cycle, worked out in 64 bits so that no year overflows.
std::int32_t CycleIndex(std::int32_t year, std::int32_t offset, std::int32_t cycle) {
  // For 2024 the animal is (2024 + 2) mod 12 = 10 and the colour (2024 + 4) mod 10 = 8. The
  // remainder is floored for the sake of negative sums: year -3 gives -1 and so animal 11, where %
  // would give -1.
  return static_cast<std::int32_t>(FloorMod(std::int64_t{year} + offset, cycle));  // [0, cycle)
}

// k is compared as an unsigned number, so negative values are out of range too.
void AssignIfInRange(const Texts& texts, Lang lang, std::int32_t k, std::int32_t count,
                     int firstEntry, std::string& text) {
  if (static_cast<std::uint32_t>(k) >= static_cast<std::uint32_t>(count)) return;
  text = texts.At(lang, firstEntry + k);
}

std::int32_t MonthCorrection(bool lateMonths) {
  return lateMonths ? 1 : 0;
}

}  // namespace

std::int32_t AnimalIndex(std::int32_t year) {
  return CycleIndex(year, 2, kAnimals);
}

std::int32_t ColorIndex(std::int32_t year) {
  return CycleIndex(year, 4, kColors);
}

void AnimalName(const Texts& texts, Lang lang, std::int32_t k, std::string& text) {
  AssignIfInRange(texts, lang, k, kAnimals, kAnimalNames, text);
}

void ColorName(const Texts& texts, Lang lang, std::int32_t k, std::string& text) {
  AssignIfInRange(texts, lang, k, kColors, kColourNames, text);
}

// Shares the ten-year index with ColorName; only the first text entry differs.
void ElementName(const Texts& texts, Lang lang, std::int32_t k, std::string& text) {
  AssignIfInRange(texts, lang, k, kColors, kElementNames, text);
}

std::int32_t OldChristianYear(std::int32_t year, bool lateMonths) {
  return CheckedAdd(CheckedAdd(year, 5508), MonthCorrection(lateMonths));
}

std::int32_t JewishYear(std::int32_t year, bool lateMonths) {
  return CheckedAdd(CheckedAdd(year, 3760), MonthCorrection(lateMonths));
}

std::int32_t ChineseYear(std::int32_t year) {
  return CheckedAdd(year, 2698);
}

std::int32_t BuddhistYear(std::int32_t year) {
  return CheckedAdd(year, 544);
}

std::string CycleText(const Texts& texts, Lang lang, std::int32_t chineseYear) {
  // Past this test neither % nor / can give a negative number: 4722 gives 43 and 78.
  if (chineseYear <= 0) return {};
  return "  (" + std::to_string(chineseYear % kCycleYears + 1) + texts.At(lang, kCycleYearOf) +
         std::to_string(chineseYear / kCycleYears) + texts.At(lang, kCycleSuffix) + ")";
}

}  // namespace dayvane
