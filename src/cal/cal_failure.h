// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <utility>

#include "cal/message.h"

namespace dayvane {

// A failure of the command-line program's own modes, with its reason in both languages: the
// program prints the reason in the chosen language and ends with status 1, as it does for the
// engine's failures, whose texts are the window's and English alone.
class CalFailure : public std::runtime_error {
 public:
  explicit CalFailure(Message reason)
      : std::runtime_error(reason.english), reason_(std::move(reason)) {}

  const Message& Reason() const noexcept { return reason_; }

 private:
  Message reason_;
};

}  // namespace dayvane
