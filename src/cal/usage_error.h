// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <utility>

#include "cal/message.h"

namespace dayvane {

// A command line that does not say what to do: the program prints why, then its usage line, and
// ends with status 2. The program's own failures (the Failure type) end with status 1 instead.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(Message reason)
      : std::runtime_error(reason.english), reason_(std::move(reason)) {}

  const Message& Reason() const noexcept { return reason_; }

 private:
  Message reason_;
};

}  // namespace dayvane
