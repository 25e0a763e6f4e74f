// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/visible_text.h"

#include <string_view>

namespace dayvane {

namespace {

// Rewrites a text so that control characters and broken UTF-8 show as escapes. VisibleText goes
// through it once: bytes from 0x80 up are judged by MultiByteLength and IsC1Control, lower ones
// one at a time, and AppendOctal writes whatever has no letter.
constexpr std::string_view kNamedControls = "\a\b\t\n\v\f\r";
// Each letter stands at the index of its control character above, so the two strings must change
// together.
constexpr std::string_view kControlNames = "abtnvfr";

// Always three digits, so a digit that follows is not read as part of the escape: 0x1B gives 0, 3,
// 3.
void AppendOctal(std::string& text, unsigned char byte) {
  text += '\\';
  text += static_cast<char>('0' + (byte >> 6));
  text += static_cast<char>('0' + ((byte >> 3) & 7));
  text += static_cast<char>('0' + (byte & 7));
}

// The length of the well-formed UTF-8 character at `at` (two bytes or more), 0 when the bytes
// there are not one (an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t MultiByteLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    // Past the end a byte reads as 0, which no continuation range holds, so a character cut short
    // fails without a separate length test.
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const auto continues = [&](std::size_t i, unsigned low, unsigned high) {
    return byte(i) >= low && byte(i) <= high;
  };
  const unsigned lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // After E0 a second byte below A0 would be overlong; after ED one above 9F would make a
    // surrogate.
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    return continues(1, low, high) && continues(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // F0 needs at least 90 to avoid an overlong form, and F4 at most 8F to stay within U+10FFFF.
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    return continues(1, low, high) && continues(2, 0x80, 0xBF) && continues(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

// U+0080..U+009F, written C2 80 .. C2 9F: terminals may read them as escape sequences too.
bool IsC1Control(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 &&
         static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string VisibleText(std::string_view text) {
  std::string visible;
  visible.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x80) {
      const std::size_t length = MultiByteLength(text, at);
      // The length test comes first because IsC1Control reads a second byte.
      if (length == 0 || (length == 2 && IsC1Control(text, at))) {
        // A bad byte is passed over alone, so the next may still begin a good character: C3 41
        // gives \303A.
        const std::size_t bytes = length == 0 ? 1 : length;
        for (std::size_t i = 0; i < bytes; ++i)
          AppendOctal(visible, static_cast<unsigned char>(text[at + i]));
        at += bytes;
      } else {
        visible += text.substr(at, length);
        at += length;
      }
      continue;
    }
    // The named controls lie below 0x20 too, so they are looked up before the octal case.
    if (byte == '\\') {
      visible += "\\\\";
    } else if (const std::size_t named = kNamedControls.find(static_cast<char>(byte));
               named != std::string_view::npos) {
      visible += '\\';
      visible += kControlNames[named];
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendOctal(visible, byte);
    } else {
      visible += static_cast<char>(byte);
    }
    ++at;
  }
  return visible;
}

}  // namespace dayvane
