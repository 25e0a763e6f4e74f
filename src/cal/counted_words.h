// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "engine/texts.h"

namespace dayvane {

// A noun in the forms a number takes: English singular and plural, Russian for one (1, 21, 101),
// a few (2..4, 22..24) and many (0, 5..20, 25..30, 11..14).
struct CountedNoun {
  const char* one;
  const char* other;
  const char* russianOne;
  const char* russianFew;
  const char* russianMany;
};

inline constexpr CountedNoun kYears{"year", "years", "год", "года", "лет"};
inline constexpr CountedNoun kMonths{"month", "months", "месяц", "месяца", "месяцев"};
inline constexpr CountedNoun kDays{"day", "days", "день", "дня", "дней"};
inline constexpr CountedNoun kWorkdays{"working day", "working days", "рабочий день", "рабочих дня",
                                       "рабочих дней"};

// "1 day", "-2 days", "21 день", "3 года", "0 лет": the number and the noun in the form it takes,
// which a negative number takes as its size does.
std::string Counted(std::int64_t count, const CountedNoun& noun, Lang lang);

}  // namespace dayvane
