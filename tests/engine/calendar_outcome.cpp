// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_outcome.h"

#include "engine/calendar.h"
#include "engine/failure.h"
#include "support/calendar_reference.h"

namespace dayvane {
namespace {

// Turns a first-weekday call into text for both the fast arithmetic and the reference. One
// template decides the wording, so two strings differ only when the weekday, the day count or the
// failure text does. Exceptions other than Failure pass through.
template <typename Compute>
std::string WeekdayOutcomeOf(Compute compute) {
  try {
    const FirstWeekday result = compute();
    return "weekday " + std::to_string(result.weekday) + ", day count " +
           std::to_string(result.dayCount);
  } catch (const Failure& failure) {
    return failure.what();
  }
}

}  // namespace

std::string FastOutcome(std::int32_t month, std::int32_t year) {
  return WeekdayOutcomeOf([&] { return FirstWeekdayOfMonth(month, year); });
}

std::string LoopOutcome(std::int32_t month, std::int32_t year) {
  return WeekdayOutcomeOf([&] { return reference::FirstWeekdayOfMonthByLoop(month, year); });
}

}  // namespace dayvane
