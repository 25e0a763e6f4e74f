// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/trimmed.h"

namespace dayvane {

// Layout of UTF-8 text in a terminal's columns, one column per character (the program's texts
// are Latin and Cyrillic letters, digits and signs, all one column wide).
std::size_t Columns(std::string_view text);
// The text followed by spaces up to `width` columns; a wider text unchanged.
std::string PadRight(std::string_view text, std::size_t width);
// Spaces before the text up to `width` columns; a wider text unchanged.
std::string PadLeft(std::string_view text, std::size_t width);
// The text in the middle of `width` columns (the odd space on the right), without trailing spaces.
std::string Centred(std::string_view text, std::size_t width);

// A table of labels and values, a line each: the values in one column, one space after the
// widest label, as the window's tables stand a value beside its caption.
struct LabelledValue {
  std::string_view label;
  std::string_view value;
};
std::string LabelledLines(std::span<const LabelledValue> lines);

}  // namespace dayvane
