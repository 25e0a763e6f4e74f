// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace dayvane {

// A command line that does not say what to do: the program prints its usage line and ends with
// status 2. The program's own failures (the Failure type) end with status 1 instead.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dayvane
