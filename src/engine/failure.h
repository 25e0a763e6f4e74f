// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dayvane {

// The one failure type of the program. Its text is the exact message the user sees.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& text)
      : std::runtime_error(text), text_(std::make_shared<const std::string>(text)) {}

  // The whole text. what() ends at the first NUL byte, and a text the user typed may hold one.
  const std::string& Text() const noexcept { return *text_; }

 private:
  std::shared_ptr<const std::string> text_;  // shared, so that copying a failure cannot throw
};

// The whole text of a failure of the program, or what() of any other exception.
std::string FailureMessage(const std::exception& failure);

inline constexpr std::string_view kIntegerOverflow = "Integer overflow";
inline constexpr std::string_view kRangeCheckError = "Range check error";
inline constexpr std::string_view kInvalidFloatingPointOperation =
    "Invalid floating point operation";

[[noreturn]] void ThrowIntegerOverflow();
[[noreturn]] void ThrowRangeCheckError();
[[noreturn]] void ThrowInvalidFloatingPointOperation();
// "'<text>' is not a valid floating point value"
[[noreturn]] void ThrowNotAValidFloat(std::string_view text);

}  // namespace dayvane
