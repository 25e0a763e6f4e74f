// SPDX-License-Identifier: GPL-3.0-or-later
// The year conversion on any text, with the point and with the comma as decimal separator:
// - ParseYear gives a year or fails with "Range check error", "Invalid floating point operation"
//   or "'<text>' is not a valid floating point value" with the text exactly;
// - it gives what ParseReal followed by RoundHalfEven and the 32-bit range check give;
// - a text that does not have the form of a number is refused, and one without exponent (or with
//   a small one) is not;
// - a decimal without exponent of at most 18 digits gives the value rounded half-to-even in whole
//   numbers here, or "Range check error" exactly when that value leaves 32 bits.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/failure.h"
#include "engine/number_text.h"
#include "fuzz_support.h"

namespace {

using dayvane::fuzz::NumberForm;
using dayvane::fuzz::ReadForm;
using dayvane::fuzz::Require;

// The outcome of a conversion: the year, or the failure's text.
struct Outcome {
  bool failed = false;
  std::int64_t year = 0;
  std::string failure;

  bool operator==(const Outcome&) const = default;
};

Outcome YearOutcome(std::string_view text, char separator) {
  Outcome outcome;
  dayvane::fuzz::Returns([&] { outcome.year = dayvane::ParseYear(text, separator); },
                         [&](std::string failure) {
                           outcome.failed = true;
                           outcome.failure = std::move(failure);
                         },
                         text);
  return outcome;
}

Outcome ComposedOutcome(std::string_view text, char separator) {
  Outcome outcome;
  dayvane::fuzz::Returns(
      [&] {
        const std::int64_t rounded = dayvane::RoundHalfEven(dayvane::ParseReal(text, separator));
        if (rounded < std::numeric_limits<std::int32_t>::min() ||
            rounded > std::numeric_limits<std::int32_t>::max()) {
          outcome.failed = true;
          outcome.failure = dayvane::kRangeCheckError;
        } else {
          outcome.year = rounded;
        }
      },
      [&](std::string failure) {
        outcome.failed = true;
        outcome.failure = std::move(failure);
      },
      text);
  return outcome;
}

// The value of a decimal of at most 18 digits rounded half-to-even, in whole numbers.
std::int64_t RoundedExactly(const NumberForm& form) {
  std::int64_t mantissa = 0;
  for (char digit : form.digits) mantissa = mantissa * 10 + (digit - '0');
  std::int64_t unit = 1;
  for (std::size_t k = 0; k < form.fractionDigits; ++k) unit *= 10;
  std::int64_t whole = mantissa / unit;
  const std::int64_t rest = mantissa % unit;
  if (2 * rest > unit || (2 * rest == unit && whole % 2 != 0)) ++whole;
  return form.negative ? -whole : whole;
}

void CheckYear(std::string_view text, char separator) {
  const Outcome outcome = YearOutcome(text, separator);
  if (outcome.failed) {
    Require(outcome.failure == dayvane::kRangeCheckError ||
                outcome.failure == dayvane::kInvalidFloatingPointOperation ||
                outcome.failure == dayvane::fuzz::NotAValidFloat(text),
            "the year conversion failed with another message", text);
  }
  Require(outcome == ComposedOutcome(text, separator),
          "ParseYear differs from ParseReal, RoundHalfEven and the range check", text);

  const NumberForm form = ReadForm(text, separator);
  const bool refused = outcome.failed && outcome.failure == dayvane::fuzz::NotAValidFloat(text);
  if (!form.valid) {
    Require(refused, "a text without the form of a number was taken", text);
    return;
  }
  // Below 10^4500 in magnitude: well inside the range of the 80-bit real.
  const bool clearlyFinite = form.digits.size() <= 500 && form.exponent <= 4000;
  Require(!clearlyFinite || !refused, "a number well inside the range was refused", text);

  if (!form.hasExponent && form.digits.size() <= 18) {
    const std::int64_t year = RoundedExactly(form);
    if (year < std::numeric_limits<std::int32_t>::min() ||
        year > std::numeric_limits<std::int32_t>::max()) {
      Require(outcome.failed && outcome.failure == dayvane::kRangeCheckError,
              "a year outside 32 bits did not fail with \"Range check error\"", text);
    } else {
      Require(!outcome.failed && outcome.year == year,
              "the year is not the decimal rounded half-to-even", text);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckYear(text, '.');
  CheckYear(text, ',');
  return 0;
}
