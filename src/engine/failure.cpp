// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/failure.h"

namespace dayvane {

// Raises the program's failures and reads their messages back. FailureMessage asks for the dynamic
// type first, so that a Failure gives its Text() and any other exception its what().
std::string FailureMessage(const std::exception& failure) {
  if (const auto* ours = dynamic_cast<const Failure*>(&failure)) return ours->Text();
  return failure.what();
}

void ThrowIntegerOverflow() {
  throw Failure(std::string(kIntegerOverflow));
}

void ThrowRangeCheckError() {
  throw Failure(std::string(kRangeCheckError));
}

void ThrowInvalidFloatingPointOperation() {
  throw Failure(std::string(kInvalidFloatingPointOperation));
}

void ThrowNotAValidFloat(std::string_view text) {
  // The text goes in by length, so a NUL byte inside it is kept.
  throw Failure("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace dayvane
