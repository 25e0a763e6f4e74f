#include "engine/failure.h"

namespace dayvane {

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
  throw Failure("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace dayvane
