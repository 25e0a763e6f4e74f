// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/text_width.h"

#include <algorithm>

#include "engine/utf8.h"

namespace dayvane {

// Aligns text by characters instead of bytes, so that Cyrillic and Latin lines match. Columns
// counts the bytes that start a character, and the padding functions and LabelledLines all measure
// with it.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char byte : text) columns += StartsCharacter(byte) ? 1 : 0;
  return columns;
}

std::string PadRight(std::string_view text, std::size_t width) {
  const std::size_t columns = Columns(text);
  // Compared before subtracting because the sizes are unsigned: 3 - 5 would wrap round to a huge
  // number of spaces.
  return std::string(text) + std::string(columns < width ? width - columns : 0, ' ');
}

std::string PadLeft(std::string_view text, std::size_t width) {
  const std::size_t columns = Columns(text);
  return std::string(columns < width ? width - columns : 0, ' ') + std::string(text);
}

std::string Centred(std::string_view text, std::size_t width) {
  const std::size_t columns = Columns(text);
  // Halving rounds down: 5 columns in 10 get 2 spaces before them.
  return std::string(columns < width ? (width - columns) / 2 : 0, ' ') + std::string(text);
}

std::string LabelledLines(std::span<const LabelledValue> lines) {
  std::size_t labelColumns = 0;
  // The widest label must be known before the first line can be padded, hence two passes.
  for (const LabelledValue& line : lines)
    labelColumns = std::max(labelColumns, Columns(line.label));
  std::string text;
  for (const LabelledValue& line : lines)
    text += PadRight(line.label, labelColumns + 1) + std::string(line.value) + "\n";
  return text;
}

}  // namespace dayvane
