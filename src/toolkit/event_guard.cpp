#include "toolkit/event_guard.h"

#include <exception>

#include "engine/failure.h"

namespace dayvane {

void EventGuard::Run(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const Failure& failure) {
    ++failures_;
    reporter_.Report(failure.Text());
  } catch (const std::exception& failure) {
    ++failures_;
    reporter_.Report(failure.what());
  }
}

}  // namespace dayvane
