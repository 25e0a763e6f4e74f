#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dayvane {

// The one failure type of the program. Its text is the exact message the user sees.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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
