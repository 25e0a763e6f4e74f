// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trimmed.h"

namespace dayvane {

namespace {

// Cuts spaces from either or both ends of a text through one shared helper, or puts one in front;
// tabs and line breaks count as text.
constexpr char kBlank = ' ';

std::string Without(std::string_view text, bool startBlanks, bool endBlanks) {
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};  // blanks alone
  const std::size_t from = startBlanks ? first : 0;
  // The end is exclusive, hence the + 1: for " ab " trimmed on both sides, from is 1, to is 2 + 1
  // = 3, and two characters are kept.
  const std::size_t to = endBlanks ? text.find_last_not_of(kBlank) + 1 : text.size();
  return std::string(text.substr(from, to - from));
}

}  // namespace

std::string TrimmedLeft(std::string_view text) {
  return Without(text, true, false);
}

std::string TrimmedRight(std::string_view text) {
  return Without(text, false, true);
}

std::string Trimmed(std::string_view text) {
  return Without(text, true, true);
}

std::string Spaced(std::string_view text) {
  std::string cell(1, kBlank);
  cell += text;
  return cell;
}

}  // namespace dayvane
