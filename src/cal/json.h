// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dayvane {

// A JSON string: the text between quotes, with quotes, backslashes and control characters
// escaped. UTF-8 passes through as it is.
std::string JsonString(std::string_view text);

// The shortest text that reads back to the same double ("8.571428571428571", "60", "-1e-07"),
// in fixed notation unless scientific is shorter, as std::to_chars writes it; null for a value
// that is not finite.
std::string JsonNumber(double number);

// "null" or the number itself.
std::string JsonNumberOrNull(long long number, bool present);

// An array of JSON values, each already written.
std::string JsonArray(const std::vector<std::string>& values);

// An object built field by field, the values already written, in the order they are added.
class JsonObject {
 public:
  JsonObject& Add(std::string_view name, std::string value);
  std::string Text() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace dayvane
