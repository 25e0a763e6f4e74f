// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/json.h"

#include <charconv>
#include <cstdio>

namespace dayvane {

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

std::string JsonNumber(double number) {
  char text[32];
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, number);
  // to_chars writes no closing null, so the end comes from its result.
  return std::string(text, written.ptr);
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
