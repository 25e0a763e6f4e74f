#include "engine/year_facts.h"

#include "engine/checked_int.h"

namespace dayvane {

namespace {

constexpr std::int32_t kAnimals = 12;
constexpr std::int32_t kColors = 10;
constexpr int kFirstAnimalEntry = 58;   // Horse
constexpr int kFirstColorEntry = 70;    // Red
constexpr int kFirstElementEntry = 80;  // Fire
constexpr int kYearOfEntry = 123;       // " year of "
constexpr int kCycleEntry = 124;        // " cycle"
constexpr std::int32_t kCycleYears = 60;

// The non-negative remainder, worked out in 64 bits so that no year overflows.
std::int32_t CycleIndex(std::int32_t year, std::int32_t offset, std::int32_t cycle) {
  const std::int64_t remainder = (std::int64_t{year} + offset) % cycle;  // (-cycle, cycle)
  return static_cast<std::int32_t>(remainder < 0 ? remainder + cycle : remainder);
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
  AssignIfInRange(texts, lang, k, kAnimals, kFirstAnimalEntry, text);
}

void ColorName(const Texts& texts, Lang lang, std::int32_t k, std::string& text) {
  AssignIfInRange(texts, lang, k, kColors, kFirstColorEntry, text);
}

void ElementName(const Texts& texts, Lang lang, std::int32_t k, std::string& text) {
  AssignIfInRange(texts, lang, k, kColors, kFirstElementEntry, text);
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
  if (chineseYear <= 0) return {};
  return "  (" + std::to_string(chineseYear % kCycleYears + 1) + texts.At(lang, kYearOfEntry) +
         std::to_string(chineseYear / kCycleYears) + texts.At(lang, kCycleEntry) + ")";
}

}  // namespace dayvane
