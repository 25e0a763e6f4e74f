// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/about_year.h"

#include "engine/calendar.h"
#include "engine/number_text.h"
#include "engine/trimmed.h"
#include "engine/year_facts.h"

namespace dayvane {

namespace {

// The last month whose page leaves the two creation eras uncorrected.
constexpr std::int32_t kLastMonthWithoutCorrection = 9;  // September

// Where an era stands in the lower tables and which text entry names it, kept together so that
// EraRow and EraName read the same mapping.
struct EraCells {
  int row;
  int nameEntry;
};

// Row 3 is left out because the sixty-year cycle stands there (kCycleRow). The Buddhist era
// returns after the switch, so every path yields a value.
EraCells CellsOf(Era era) {
  switch (era) {
    case Era::kOldChristian:
      return {0, kOldChristianEra};
    case Era::kJewish:
      return {1, kJewishEra};
    case Era::kChinese:
      return {2, kChineseEra};
    case Era::kBuddhist:
      break;
  }
  return {4, kBuddhistEra};
}

}  // namespace

std::string YearInfoValue(const Texts& texts, Lang lang, YearInfoRow row, Year year) {
  std::string name;
  switch (row) {
    case kYearRow:
      return Spaced(FormatGeneral(year));
    case kDaysRow:
      return IsLeapYear(year) ? " 366" : " 365";
    case kAnimalRow:
      // The name comes back through the last argument.
      AnimalName(texts, lang, AnimalIndex(year), name);
      return texts.At(lang, kCellSpace) + name;
    case kColourRow:
      ColorName(texts, lang, ColorIndex(year), name);
      return Spaced(name);
    case kElementRow:
      break;
  }
  // Only the element row arrives here.
  ElementName(texts, lang, ColorIndex(year), name);
  return texts.At(lang, kCellSpace) + name;
}

std::string OtherErasHeading(const Texts& texts, Lang lang, Year year) {
  return FormatGeneral(year) + texts.At(lang, kOtherErasHeading);
}

int EraRow(Era era) {
  return CellsOf(era).row;
}

std::int32_t EraYear(Era era, Year year, Month shownMonth) {
  // September gives false and October true. Only the Old Christian and Jewish years use it; the
  // Chinese and Buddhist years are the same whichever month is shown.
  const bool lateMonths = shownMonth > kLastMonthWithoutCorrection;
  switch (era) {
    case Era::kOldChristian:
      return OldChristianYear(year, lateMonths);
    case Era::kJewish:
      return JewishYear(year, lateMonths);
    case Era::kChinese:
      return ChineseYear(year);
    case Era::kBuddhist:
      break;
  }
  return BuddhistYear(year);
}

std::string EraName(const Texts& texts, Lang lang, Era era) {
  return Spaced(texts.At(lang, CellsOf(era).nameEntry));
}

std::string CycleCell(const Texts& texts, Lang lang, Year year) {
  // The cycle is reckoned from the Chinese year, so the year has to be converted first.
  return CycleText(texts, lang, ChineseYear(year));
}

}  // namespace dayvane
