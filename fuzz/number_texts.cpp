// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts, with the point and with the comma as decimal separator, on two values made
// from each input: the input read as a number text (when it is one) and an 80-bit value built from
// its first bytes (64-bit significand, power of two, sign).
// - FormatGeneral writes "0" for zero and otherwise a sign exactly for negative values, plain
//   digits with at most 15 significant ones, at most one separator and no trailing zero after
//   it, fixed notation from 1E-5 up to 15 digits before the point and "dE-n" outside;
// - the text is read back by ParseReal, to within half a unit of its 15th digit;
// - it is read back as the value itself whenever the value is the nearest 80-bit value to some
//   decimal of at most 15 significant digits (the decimal rounded to 15 digits reads back as the
//   value): format then parse gives the value back where the format keeps enough digits;
// - for a normal value read from a decimal of at most 15 significant digits, the text is that
//   decimal laid out by the rule;
// - RoundHalfEven rounds like the processor's round-to-nearest-even, and fails with "Invalid
//   floating point operation" exactly outside the 64-bit range.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/failure.h"
#include "engine/number_text.h"
#include "fuzz_support.h"

namespace {

using dayvane::Real;
using dayvane::fuzz::IsDigit;
using dayvane::fuzz::Require;

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return !text.empty();
}

// The shape of the text of a finite value.
void CheckShape(std::string_view text, Real value, char separator) {
  if (value == 0) {
    Require(text == "0", "zero is not written \"0\"", text);
    return;
  }
  std::string_view body = text;
  const bool negative = !body.empty() && body.front() == '-';
  Require(negative == (value < 0), "the sign does not match the value", text);
  if (negative) body.remove_prefix(1);

  std::string_view exponent;
  const std::size_t mark = body.find('E');
  if (mark != std::string_view::npos) {
    exponent = body.substr(mark + 1);
    body = body.substr(0, mark);
  }
  const std::size_t point = body.find(separator);
  const std::string_view whole = body.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
  Require(AllDigits(whole), "the part before the separator is not plain digits", text);
  Require(point == std::string_view::npos || (AllDigits(fraction) && fraction.back() != '0'),
          "the fraction is not plain digits ending in a non-zero digit", text);

  std::string digits = std::string(whole) + std::string(fraction);
  const std::size_t leadingZeros = digits.find_first_not_of('0');
  Require(leadingZeros != std::string::npos, "a value other than zero is written as zero", text);
  digits.erase(0, leadingZeros);
  while (digits.back() == '0') digits.pop_back();
  Require(digits.size() <= 15, "more than 15 significant digits", text);

  if (mark != std::string_view::npos) {
    const bool negativeExponent = !exponent.empty() && exponent.front() == '-';
    if (negativeExponent) exponent.remove_prefix(1);
    Require(AllDigits(exponent) && exponent.front() != '0' && exponent.size() <= 5,
            "the exponent is not a minus sign and digits without leading zeros", text);
    Require(whole.size() == 1 && whole != "0", "the scientific mantissa is not one digit", text);
    const int power = std::atoi(std::string(exponent).c_str()) * (negativeExponent ? -1 : 1);
    Require(power < -5 || power > 14, "scientific notation for a value of the fixed range", text);
  } else {
    Require(whole.size() <= 15, "more than 15 digits before the point", text);
    Require(whole.size() == 1 || whole.front() != '0', "a leading zero before the point", text);
    // The first significant digit of a fraction below one stands at most five places in.
    Require(whole != "0" || fraction.find_first_not_of('0') < 5,
            "fixed notation for a value below 1E-5", text);
  }
}

// Whether the value reads back from its own 15-digit rounding: then it is the nearest 80-bit
// value to a decimal of at most 15 significant digits, and the format must give it back.
bool HasFifteenDigits(Real value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 14);
  *result.ptr = '\0';
  return std::strtold(buffer, nullptr) == value;
}

void CheckFormat(Real value, char separator, std::string_view input) {
  if (!std::isfinite(value)) return;
  const std::string text = dayvane::FormatGeneral(value, separator);
  CheckShape(text, value, separator);
  Real back = 0;
  dayvane::fuzz::Returns([&] { back = dayvane::ParseReal(text, separator); },
                         [&](const std::string&) {
                           dayvane::fuzz::Broken("the text of a value is not read back", text);
                         },
                         input);
  Require(std::fabs(back - value) <= 5.001e-15L * std::fabs(value) + LDBL_TRUE_MIN,
          "the text is not the value to 15 significant digits", text);
  if (HasFifteenDigits(value)) {
    Require(back == value, "a value of at most 15 significant digits does not read back", text);
  }
}

void CheckRounding(Real value, std::string_view input) {
  if (!std::isfinite(value)) return;
  const Real nearest = std::nearbyint(value);  // the default rounding: nearest, ties to even
  const bool fits = nearest >= -0x1p63L && nearest < 0x1p63L;
  std::int64_t rounded = 0;
  std::string failure;
  const bool returned = dayvane::fuzz::Returns([&] { rounded = dayvane::RoundHalfEven(value); },
                                               [&](std::string text) { failure = text; }, input);
  if (fits) {
    Require(returned && static_cast<Real>(rounded) == nearest,
            "RoundHalfEven differs from rounding to nearest, ties to even", input);
  } else {
    Require(failure == dayvane::kInvalidFloatingPointOperation,
            "a value outside 64 bits did not fail with \"Invalid floating point operation\"",
            input);
  }
}

// The input as a number text with the point: its value, formatted, is the decimal laid out by
// the rule when it has at most 15 significant digits and the value is normal.
void CheckDecimal(std::string_view input) {
  const dayvane::fuzz::NumberForm form = dayvane::fuzz::ReadForm(input, '.');
  if (!form.valid) return;
  Real value = 0;
  if (!dayvane::fuzz::Returns([&] { value = dayvane::ParseReal(input, '.'); },
                              [](const std::string&) {}, input)) {
    return;  // beyond the range of the 80-bit real
  }
  for (char separator : {'.', ','}) CheckFormat(value, separator, input);
  CheckRounding(value, input);

  std::string digits = form.digits;
  const std::size_t leadingZeros = digits.find_first_not_of('0');
  if (leadingZeros == std::string::npos) {
    Require(value == 0 && dayvane::FormatGeneral(value, ',') == "0", "zero is not \"0\"", input);
    return;
  }
  digits.erase(0, leadingZeros);
  const long power =
      static_cast<long>(digits.size()) - 1 + form.exponent - static_cast<long>(form.fractionDigits);
  while (digits.back() == '0') digits.pop_back();
  if (digits.size() > 15 || std::fabs(value) < LDBL_MIN) return;
  for (char separator : {'.', ','}) {
    Require(
        dayvane::FormatGeneral(value, separator) ==
            dayvane::fuzz::GeneralLayout(form.negative, digits, static_cast<int>(power), separator),
        "the text is not the decimal of at most 15 digits laid out by the rule", input);
  }
}

// A whole number of at most 15 digits is written as its plain digits.
void CheckWhole(std::int64_t whole, std::string_view input) {
  whole %= 1000000000000000;  // 10^15
  for (char separator : {'.', ','}) {
    Require(dayvane::FormatGeneral(static_cast<Real>(whole), separator) == std::to_string(whole),
            "a whole number is not written as its digits", input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckDecimal(input);

  dayvane::fuzz::ByteReader bytes(data, size);
  const std::uint64_t significand = bytes.Long();
  const int power = static_cast<std::int16_t>(bytes.Word() & 0xFFFF) % 16500 - 63;
  const bool negative = bytes.Byte() & 1;
  const Real value = std::ldexp(static_cast<Real>(significand), power) * (negative ? -1 : 1);
  for (char separator : {'.', ','}) CheckFormat(value, separator, input);
  CheckRounding(value, input);
  CheckWhole(static_cast<std::int64_t>(significand), input);
  return 0;
}
