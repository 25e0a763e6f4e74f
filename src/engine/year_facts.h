// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "engine/texts.h"

namespace dayvane {

// Index of the year's animal in the twelve-year cycle (0 = Horse .. 11 = Serpent).
std::int32_t AnimalIndex(std::int32_t year);
// Index of the year's colour and element in the ten-year cycle (0..9).
std::int32_t ColorIndex(std::int32_t year);

// For k 0..11 (animals) or 0..9 (colours, elements) assign the name; any other k, negative
// values included, leaves text unchanged.
void AnimalName(const Texts& texts, Lang lang, std::int32_t k, std::string& text);
void ColorName(const Texts& texts, Lang lang, std::int32_t k, std::string& text);
void ElementName(const Texts& texts, Lang lang, std::int32_t k, std::string& text);

// The year in four other eras, checked 32-bit additions ("Integer overflow").
// lateMonths: the page shown is October, November or December.
std::int32_t OldChristianYear(std::int32_t year, bool lateMonths);  // year + 5508 + A
std::int32_t JewishYear(std::int32_t year, bool lateMonths);        // year + 3760 + A
std::int32_t ChineseYear(std::int32_t year);                        // year + 2698
std::int32_t BuddhistYear(std::int32_t year);                       // year + 544

// The place in the sixty-year cycle for a Chinese year C: "  (" then C mod 60 + 1, " year of ",
// C div 60, " cycle", ")" in the given language; empty when C is 0 or less.
std::string CycleText(const Texts& texts, Lang lang, std::int32_t chineseYear);

}  // namespace dayvane
