// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/civil_date.h"

namespace dayvane {

// Reals are 80-bit extended values.
using Real = long double;

// The general number format: at most 15 significant digits, no thousands separator, no trailing
// zeros, the given decimal separator; fixed notation while |value| >= 0.00001 and there are at
// most 15 digits before the point, otherwise scientific ("1.5E20", "1E-6"). Zero is "0".
std::string FormatGeneral(Real value, char decimalSeparator);
std::string FormatGeneral(std::int64_t value);
std::string FormatGeneral(std::int32_t value);

// Text to number: optional blanks, optional sign, digits with at most one decimal separator (at
// least one digit), optional exponent (e or E, optional sign, digits), optional blanks. Anything
// else, or a value outside the range of Real, throws "'<text>' is not a valid floating point
// value".
Real ParseReal(std::string_view text, char decimalSeparator);
// The same conversion without a failure: nothing where ParseReal throws.
std::optional<Real> TryParseReal(std::string_view text, char decimalSeparator);

// Half-to-even rounding to a 64-bit whole number; outside that range throws
// "Invalid floating point operation".
std::int64_t RoundHalfEven(Real value);

// The year conversion: parse, round half-to-even, then fit 32 bits ("Range check error").
Year ParseYear(std::string_view text, char decimalSeparator);

}  // namespace dayvane
