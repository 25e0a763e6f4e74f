// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/failure.h"

// What the fuzz targets share: the way a broken property is reported, a reader of the input's
// bytes, a UTF-8 check of their own and the layout of the general number format written out from
// its rule. Everything here is written apart from the engine, so that a target compares the
// engine with a second answer, not with itself.
namespace dayvane::fuzz {

// A broken property: tells which, with the text it was found on, and aborts, so that libFuzzer
// keeps the input and the replay test fails.
[[noreturn]] inline void Broken(std::string_view what, std::string_view text) {
  std::fprintf(stderr, "broken: %.*s\n  on: [%.*s] (%zu bytes)\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(text.size()), text.data(), text.size());
  std::abort();
}

inline void Require(bool holds, std::string_view what, std::string_view text = {}) {
  if (!holds) Broken(what, text);
}

// The engine's one failure message for a text that is not a number.
inline std::string NotAValidFloat(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

// Runs `call`; a Failure is handed to `onFailure` with its text, any other throw is a broken
// property (the engine throws nothing but its failure type). True when the call returned.
template <typename Call, typename OnFailure>
bool Returns(Call call, OnFailure onFailure, std::string_view text) {
  try {
    call();
    return true;
  } catch (const Failure& failure) {
    onFailure(failure.Text());
  } catch (...) {
    Broken("something other than the failure type was thrown", text);
  }
  return false;
}

// The input taken from the front; zeros once it is used up.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t Word() {
    std::uint32_t word = 0;
    for (int shift = 0; shift < 32; shift += 8) word |= std::uint32_t{Byte()} << shift;
    return word;
  }
  std::int32_t Int32() { return static_cast<std::int32_t>(Word()); }
  std::uint64_t Long() { return std::uint64_t{Word()} | std::uint64_t{Word()} << 32; }
  std::string_view Rest() {
    const std::size_t from = at_ < size_ ? at_ : size_;
    at_ = size_;
    return {reinterpret_cast<const char*>(data_) + from, size_ - from};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Byte length of the well-formed UTF-8 character at the front of `text`, 0 when there is none
// (no overlong forms, no surrogates, nothing above U+10FFFF).
inline std::size_t Utf8Length(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto inRange = [&](std::size_t i, unsigned low, unsigned high) {
    return i < text.size() && byte(i) >= low && byte(i) <= high;
  };
  const unsigned lead = byte(0);
  if (lead <= 0x7F) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return inRange(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    return inRange(1, low, high) && inRange(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    return inRange(1, low, high) && inRange(2, 0x80, 0xBF) && inRange(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

inline bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = Utf8Length(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The form of a number, read here on its own: blanks, a sign, digits with at most one separator
// (at least one digit), an exponent (e or E, a sign, digits), blanks, and nothing else.
struct NumberForm {
  bool valid = false;
  bool negative = false;
  std::string digits;  // every digit of the mantissa, in order
  std::size_t fractionDigits = 0;
  bool hasExponent = false;
  long exponent = 0;  // capped in magnitude at 1000000
};

inline NumberForm ReadForm(std::string_view text, char separator) {
  NumberForm form;
  std::size_t i = 0;
  const auto at = [&](char c) { return i < text.size() && text[i] == c; };
  while (at(' ')) ++i;
  if (at('+') || at('-')) form.negative = text[i++] == '-';
  while (i < text.size() && IsDigit(text[i])) form.digits += text[i++];
  if (at(separator)) {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      form.digits += text[i++];
      ++form.fractionDigits;
    }
  }
  if (form.digits.empty()) return form;
  if (at('e') || at('E')) {
    ++i;
    form.hasExponent = true;
    bool negativeExponent = false;
    if (at('+') || at('-')) negativeExponent = text[i++] == '-';
    const std::size_t first = i;
    while (i < text.size() && IsDigit(text[i])) {
      if (form.exponent < 1000000) form.exponent = form.exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == first) return form;
    if (negativeExponent) form.exponent = -form.exponent;
  }
  while (at(' ')) ++i;
  form.valid = i == text.size();
  return form;
}

// The general number format written out from its rule: `digits` are the significant digits
// (1 to 15, the first not zero, no trailing zero), `exponent` the power of ten of the first one.
// Fixed notation from 1E-5 up to 15 digits before the point, scientific otherwise.
inline std::string GeneralLayout(bool negative, const std::string& digits, int exponent,
                                 char separator) {
  std::string text = negative ? "-" : "";
  if (exponent < -5 || exponent > 14) {
    text += digits.front();
    if (digits.size() > 1) text += separator + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  if (exponent < 0) {
    return text + "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
           digits;
  }
  std::string whole = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
  whole.resize(static_cast<std::size_t>(exponent) + 1, '0');
  text += whole;
  if (digits.size() > whole.size()) text += separator + digits.substr(whole.size());
  return text;
}

}  // namespace dayvane::fuzz
