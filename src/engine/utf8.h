// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane {

// Whether a byte of UTF-8 text begins a character: every byte but a continuation byte
// (10xxxxxx) does.
constexpr bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
}
static_assert(StartsCharacter('a') && StartsCharacter('\xD0') && !StartsCharacter('\x9F'));

}  // namespace dayvane
