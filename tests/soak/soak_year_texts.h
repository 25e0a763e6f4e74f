// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace dayvane::soak {

// The texts the random run types into the year boxes: valid years across the whole 32-bit range
// in many spellings, the failure limits and their neighbours, halves that round to even, empty
// text and blanks, exponents, both decimal separators, long digit strings, markup-like text and
// non-ASCII characters. At most kLongestText bytes.
class YearTexts {
 public:
  static constexpr std::size_t kLongestText = 200;

  YearTexts(std::mt19937_64& random, char separator) : random_(random), separator_(separator) {}

  std::string Next();

 private:
  std::uint64_t Pick(std::uint64_t bound) { return random_() % bound; }
  bool Chance(int percent) { return Pick(100) < static_cast<std::uint64_t>(percent); }
  std::string Digits(std::size_t count);
  // A year from the whole range, from the years around today, or from the years that the
  // 32-bit day count reaches.
  std::int64_t AnyYear();

  std::mt19937_64& random_;
  char separator_;
};

}  // namespace dayvane::soak
