// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/letter_case.h"

namespace dayvane {

namespace {

// The Cyrillic capitals U+0410..U+042F are D0 90..D0 AF; U+0401 (Ё) is D0 81.
constexpr unsigned char kCyrillicLead = 0xD0;
constexpr unsigned char kSmallLead = 0xD1;

}  // namespace

std::string SmallLetters(std::string_view text) {
  std::string small;
  small.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 'A' && byte <= 'Z') {
      small += static_cast<char>(byte - 'A' + 'a');
      continue;
    }
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0u;
    if (byte == kCyrillicLead && next >= 0x90 && next <= 0x9F) {  // А..П -> а..п (D0 B0..BF)
      small += static_cast<char>(kCyrillicLead);
      small += static_cast<char>(next + 0x20);
      ++at;
    } else if (byte == kCyrillicLead && next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я (D1 80..8F)
      small += static_cast<char>(kSmallLead);
      small += static_cast<char>(next - 0x20);
      ++at;
    } else if (byte == kCyrillicLead && next == 0x81) {  // Ё -> ё (D1 91)
      small += static_cast<char>(kSmallLead);
      small += static_cast<char>(0x91);
      ++at;
    } else {
      small += static_cast<char>(byte);
    }
  }
  return small;
}

}  // namespace dayvane
