// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/digits.h"

namespace dayvane {

namespace {

// Seventeen significant digits tell every double apart.
constexpr int kMostDigits = 17;

}  // namespace

// Writes JSON by joining text: strings and names are escaped here, while arrays and objects take
// values already written as JSON and copy them unchanged. A plain text must therefore pass through
// JsonString before it is added.
std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char byte : text) {
    // Where char is signed, UTF-8 bytes such as 0xD0 are negative and would pass the test for
    // control characters without this cast.
    const auto code = static_cast<unsigned char>(byte);
    if (byte == '"') {
      quoted += "\\\"";
    } else if (byte == '\\') {
      quoted += "\\\\";
    } else if (byte == '\n') {
      quoted += "\\n";
    } else if (byte == '\t') {
      quoted += "\\t";
    } else if (code < 0x20 || code == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
      quoted += escaped;
    } else {
      quoted += byte;
    }
  }
  return quoted + "\"";
}

namespace {

// The fewest significant digits that read back to `magnitude` (finite, not negative), and the
// power of ten of the first: the correctly rounded digits of each length in turn, read on either
// side of whatever radix character the locale writes.
void ShortestDigits(double magnitude, std::string& digits, int& exponent) {
  char text[40];
  for (int precision = 0;; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, magnitude);
    if (precision == kMostDigits - 1 || std::strtod(text, nullptr) == magnitude) break;
  }
  const std::string_view written(text);
  const std::size_t mark = written.rfind('e');
  digits.assign(1, written[0]);
  for (const char c : written.substr(1, mark - 1))
    if (IsDigit(c)) digits += c;
  exponent = std::atoi(text + mark + 1);
}

}  // namespace

std::string JsonNumber(double number) {
  if (!std::isfinite(number)) return "null";
  std::string digits;
  int exponent = 0;
  ShortestDigits(std::fabs(number), digits, exponent);
  const int count = static_cast<int>(digits.size());
  // Fixed notation, or scientific where that is shorter, as std::to_chars chooses.
  std::string fixed;
  if (exponent >= count - 1) {
    // A whole number is written with all its digits, which may be more than tell it apart.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(number));
    fixed = whole;
  } else if (exponent >= 0) {
    fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<std::size_t>(exponent) + 1);
  } else {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  const std::string scientific =
      digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + power;
  const std::string& shorter = fixed.size() <= scientific.size() ? fixed : scientific;
  return std::signbit(number) ? "-" + shorter : shorter;
}

std::string JsonNumberOrNull(long long number, bool present) {
  return present ? std::to_string(number) : "null";
}

std::string JsonArray(const std::vector<std::string>& values) {
  std::string text = "[";
  for (std::size_t at = 0; at < values.size(); ++at) text += (at == 0 ? "" : ",") + values[at];
  return text + "]";
}

JsonObject& JsonObject::Add(std::string_view name, std::string value) {
  fields_.emplace_back(JsonString(name), std::move(value));
  return *this;
}

std::string JsonObject::Text() const {
  std::string text = "{";
  for (std::size_t at = 0; at < fields_.size(); ++at)
    text += (at == 0 ? "" : ",") + fields_[at].first + ":" + fields_[at].second;
  return text + "}";
}

}  // namespace dayvane
