// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/civil_date.h"
#include "engine/text_entry.h"
#include "engine/texts.h"

namespace dayvane {

// What "About Year" shows of a year, cell by cell, as the information window shows it and
// dayvane-cal prints it. Each cell is worked out on its own, so that the window can write each
// before the next one fails.

// The rows of the upper table, each its row's number: the year, its number of days, and its
// animal, colour and element in the Chinese cycles.
enum YearInfoRow : int { kYearRow, kDaysRow, kAnimalRow, kColourRow, kElementRow };
inline constexpr std::array<YearInfoRow, 5> kYearInfoRows = {kYearRow, kDaysRow, kAnimalRow,
                                                             kColourRow, kElementRow};

// The entry of the text table that captions a row: "Year" .. "Element".
constexpr int YearInfoCaption(YearInfoRow row) {
  return int{kYearInfoCaptions} + int{row};
}

// The value beside a row's caption, after one space: " 2004", " 366", " Monkey", " Blue",
// " Wood". The element is read with the colour's index. The number of days throws what the
// leap test throws ("Integer overflow" above 2147483247).
std::string YearInfoValue(const Texts& texts, Lang lang, YearInfoRow row, Year year);

// The heading over the lower tables: "2004 year is:".
std::string OtherErasHeading(const Texts& texts, Lang lang, Year year);

// The four other eras, in the order About Year writes them. The lower tables give each a row,
// and the sixty-year cycle the row between the Chinese and the Buddhist era.
enum class Era { kOldChristian, kJewish, kChinese, kBuddhist };
inline constexpr std::array<Era, 4> kEras = {Era::kOldChristian, Era::kJewish, Era::kChinese,
                                             Era::kBuddhist};
inline constexpr int kEraRows = 5;
inline constexpr int kCycleRow = 3;
int EraRow(Era era);  // 0, 1, 2 and 4

// The year in the era while the page of `shownMonth` is shown: the two creation eras count one
// more from October on. Checked 32-bit additions ("Integer overflow").
std::int32_t EraYear(Era era, Year year, Month shownMonth);

// The era's name, after one space: " in Old Christian calendar".
std::string EraName(const Texts& texts, Lang lang, Era era);

// The year's place in the sixty-year cycle of its Chinese year: "  (23 year of 78 cycle)", or
// nothing before the cycles begin.
std::string CycleCell(const Texts& texts, Lang lang, Year year);

}  // namespace dayvane
