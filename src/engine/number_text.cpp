// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text.h"

#include <locale.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/checked_int.h"
#include "engine/digits.h"
#include "engine/failure.h"

namespace dayvane {

namespace {

// Converts between text and extended-precision numbers, with the decimal separator given by the
// caller instead of the process locale. To write a number, FormatGeneral has RoundedDigits split
// it into digits and exponent, then picks fixed or scientific notation by that exponent. To read
// one, CanonicalNumber checks the form and rewrites the text, and TryParseReal converts it.
// ParseReal turns a missing result into a failure, and ParseYear adds rounding and the 32-bit
// range check.
constexpr int kSignificantDigits = 15;
// Fixed notation runs from 1E-5 up to 15 digits before the point.
constexpr int kSmallestFixedExponent = -5;
// Exponent 14 belongs to a number with 15 digits before the point, as many as are kept.
constexpr int kLargestFixedExponent = kSignificantDigits - 1;

// A positive number as digits and exponent: 1234.5 is "12345" with exponent 3.
struct DecimalDigits {
  std::string digits;  // 1..15 digits, no trailing zeros, the first one not zero
  int exponent;        // of the first digit: value = 0.d1d2d3... * 10^(exponent + 1)
};

// Correctly rounded to 15 significant digits (to nearest, ties to even, the rounding that the
// program never changes), whatever the process locale: "%Le" writes the locale's radix character
// between the first digit and the others, and the digits are read on either side of it, whatever
// it is. std::to_chars writes the same digits through the same call to the C library, and brings
// the maths library with it for its rounding-mode guard.
DecimalDigits RoundedDigits(Real magnitude) {
  char buffer[64];
  const int written =
      std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1, magnitude);
  // "d<radix>dddddddddddddde+XX"
  const std::string_view text(buffer, static_cast<std::size_t>(written));
  const std::size_t exponentMark = text.rfind('e');
  DecimalDigits decimal;
  decimal.digits.push_back(text[0]);
  for (const char c : text.substr(1, exponentMark - 1))
    if (IsDigit(c)) decimal.digits.push_back(c);
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  std::string_view exponentText = text.substr(exponentMark + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), decimal.exponent);
  return decimal;
}

std::string FixedNotation(const DecimalDigits& decimal, char decimalSeparator) {
  const std::string& digits = decimal.digits;
  if (decimal.exponent < 0) {
    std::string text = "0";
    text += decimalSeparator;
    // 0.00123 has the digits "123" and exponent -3, so two zeros go between the separator and the
    // digits.
    text.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
    text += digits;
    return text;
  }
  const auto wholeDigits = static_cast<std::size_t>(decimal.exponent) + 1;
  // Puts back the zeros that were stripped from a whole number: 1200 is "12" with exponent 3, so
  // four places are needed and two zeros added.
  if (digits.size() <= wholeDigits) return digits + std::string(wholeDigits - digits.size(), '0');
  return digits.substr(0, wholeDigits) + decimalSeparator + digits.substr(wholeDigits);
}

std::string ScientificNotation(const DecimalDigits& decimal, char decimalSeparator) {
  std::string text(1, decimal.digits.front());
  // A single digit takes no separator, which gives "1E20".
  if (decimal.digits.size() > 1) text += decimalSeparator + decimal.digits.substr(1);
  return text + "E" + std::to_string(decimal.exponent);
}

// The text with blanks, sign and separator checked, rewritten as "-123.45e-6" for strtold;
// empty when the text does not have the form of a number.
std::string CanonicalNumber(std::string_view text, char decimalSeparator) {
  std::size_t at = 0;
  const auto skipBlanks = [&] {
    while (at < text.size() && text[at] == ' ') ++at;
  };
  // Returns how many digits it copied, so that the callers can refuse a part that has none.
  const auto appendDigits = [&](std::string& out) {
    const std::size_t first = at;
    while (at < text.size() && IsDigit(text[at])) out.push_back(text[at++]);
    return at - first;
  };

  std::string canonical;
  skipBlanks();
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    if (text[at] == '-') canonical.push_back('-');
    ++at;
  }
  std::size_t mantissaDigits = appendDigits(canonical);
  if (at < text.size() && text[at] == decimalSeparator) {
    canonical.push_back('.');
    ++at;
    mantissaDigits += appendDigits(canonical);
  }
  // Digits on either side of the separator count, so "5." and ".5" pass while "." and "-" do not.
  if (mantissaDigits == 0) return {};
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    canonical.push_back('e');
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) canonical.push_back(text[at++]);
    // Refuses "1e" as a whole; strtold would stop before the mark and read it as 1.
    if (appendDigits(canonical) == 0) return {};
  }
  skipBlanks();
  // Anything left after the closing blanks, such as a second separator or a letter, refuses the
  // text.
  if (at != text.size()) return {};
  return canonical;
}

locale_t CLocale() {
  // Created on the first call and kept for the life of the process. In the C locale the decimal
  // point is '.', the one CanonicalNumber writes.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return cLocale;
}

}  // namespace

std::string FormatGeneral(Real value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Zero has no first digit other than zero, which DecimalDigits requires. Negative zero ends here
  // too and loses its sign.
  if (value == 0) return "0";
  const DecimalDigits decimal = RoundedDigits(std::fabs(value));
  // The exponent is taken after rounding: 999999999999999.9 rounds to 1 with exponent 15 and is
  // written as "1E15".
  const bool fixed =
      decimal.exponent >= kSmallestFixedExponent && decimal.exponent <= kLargestFixedExponent;
  const std::string magnitude = fixed ? FixedNotation(decimal, decimalSeparator)
                                      : ScientificNotation(decimal, decimalSeparator);
  return value < 0 ? "-" + magnitude : magnitude;
}

std::string FormatGeneral(std::int64_t value) {
  return std::to_string(value);
}

std::string FormatGeneral(std::int32_t value) {
  return FormatGeneral(std::int64_t{value});
}

std::optional<Real> TryParseReal(std::string_view text, char decimalSeparator) {
  const std::string canonical = CanonicalNumber(text, decimalSeparator);
  if (canonical.empty()) return std::nullopt;
  // A value too large for Real comes back infinite; one too small to tell from zero comes back
  // as zero or as a subnormal value, and is taken as that.
  const Real value = strtold_l(canonical.c_str(), nullptr, CLocale());
  if (std::isinf(value)) return std::nullopt;
  return value;
}

Real ParseReal(std::string_view text, char decimalSeparator) {
  const std::optional<Real> value = TryParseReal(text, decimalSeparator);
  if (!value) ThrowNotAValidFloat(text);
  return *value;
}

std::int64_t RoundHalfEven(Real value) {
  if (!std::isfinite(value)) ThrowInvalidFloatingPointOperation();
  const Real below = std::floor(value);
  const Real fraction = value - below;  // exact, [0, 1)
  Real rounded = below;
  // Halving a whole number is exact, so it is odd when half of it is no whole number.
  const bool odd = std::floor(below / 2) != below / 2;
  if (fraction > 0.5L || (fraction == 0.5L && odd)) rounded += 1;
  constexpr Real kTwoPow63 = 0x1p63L;  // -2^63 is the smallest int64, 2^63 - 1 the largest
  if (rounded < -kTwoPow63 || rounded >= kTwoPow63) ThrowInvalidFloatingPointOperation();
  return static_cast<std::int64_t>(rounded);
}

Year ParseYear(std::string_view text, char decimalSeparator) {
  return RangeCheckedInt32(RoundHalfEven(ParseReal(text, decimalSeparator)));
}

}  // namespace dayvane
