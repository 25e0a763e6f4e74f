// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "toolkit/seams.h"

namespace dayvane {

// Every event that enters the program runs through one guard: a failure thrown anywhere inside
// the handler is caught here, reported, and the program goes on with what had already changed.
// No exception ever crosses the event loop.
class EventGuard {
 public:
  // The message a failure is reported with; what() unless the program knows better.
  using MessageOf = std::string (*)(const std::exception& failure);

  explicit EventGuard(ErrorReporter& reporter, MessageOf messageOf = WhatOf)
      : reporter_(reporter), messageOf_(messageOf) {}

  void Run(const std::function<void()>& handler);

  // Counts the failures caught so far: a press compares it around the focus move it causes and
  // is abandoned when the control that lost the focus failed on its exit.
  std::uint64_t FailureCount() const { return failures_; }

 private:
  static std::string WhatOf(const std::exception& failure) { return failure.what(); }

  ErrorReporter& reporter_;
  MessageOf messageOf_;
  std::uint64_t failures_ = 0;
};

}  // namespace dayvane
