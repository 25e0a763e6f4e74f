// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/event_guard.h"

#include <exception>

namespace dayvane {

void EventGuard::Run(const std::function<void()>& handler) {
  // An unset handler is no failure: calling an empty std::function would throw bad_function_call
  // and be reported.
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& failure) {
    ++failures_;
    reporter_.Report(messageOf_(failure));
  }
}

}  // namespace dayvane
