// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/civil_date.h"

namespace dayvane {

// The language of every language-dependent text. Each is the row of the text table it numbers,
// 1 and 2; no value stands for "no language".
enum class Lang : std::uint8_t { kRussian = 1, kEnglish = 2 };
inline constexpr Lang kRussian = Lang::kRussian;
inline constexpr Lang kEnglish = Lang::kEnglish;

// The text table: two languages by 160 entries of UTF-8 text, every entry empty until loaded.
class Texts {
 public:
  static constexpr int kEntries = 160;

  // Throws "Range check error" unless lang is one of the two and index is 0..159.
  const std::string& At(Lang lang, int index) const;
  void Set(Lang lang, int index, std::string text);

 private:
  std::array<std::array<std::string, kEntries>, 2> rows_;
};

// Fills every entry of both languages; entries the program does not use stay empty.
void LoadTexts(Texts& texts);

// For month 1..12 assigns the month's full name; any other month leaves text unchanged.
void MonthName(const Texts& texts, Lang lang, Month month, std::string& text);

}  // namespace dayvane
