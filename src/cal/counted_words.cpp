// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/counted_words.h"

namespace dayvane {

namespace {

const char* RussianForm(std::uint64_t size, const CountedNoun& noun) {
  const std::uint64_t lastTwo = size % 100;
  const std::uint64_t last = size % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return noun.russianMany;
  if (last == 1) return noun.russianOne;
  if (last >= 2 && last <= 4) return noun.russianFew;
  return noun.russianMany;
}

}  // namespace

std::string Counted(std::int64_t count, const CountedNoun& noun, Lang lang) {
  // The size of the most negative number too, which has no positive counterpart.
  const std::uint64_t size =
      count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  const char* form = lang == kRussian ? RussianForm(size, noun) : size == 1 ? noun.one : noun.other;
  return std::to_string(count) + " " + form;
}

}  // namespace dayvane
