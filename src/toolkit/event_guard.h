#pragma once

#include <cstdint>
#include <functional>

#include "toolkit/seams.h"

namespace dayvane {

// Every event that enters the program runs through one guard: a failure thrown anywhere inside
// the handler is caught here, reported, and the program goes on with what had already changed.
// No exception ever crosses the event loop.
class EventGuard {
 public:
  explicit EventGuard(ErrorReporter& reporter) : reporter_(reporter) {}

  void Run(const std::function<void()>& handler);

  // Counts the failures caught so far: a press compares it around the focus move it causes and
  // is abandoned when the control that lost the focus failed on its exit.
  std::uint64_t FailureCount() const { return failures_; }

 private:
  ErrorReporter& reporter_;
  std::uint64_t failures_ = 0;
};

}  // namespace dayvane
