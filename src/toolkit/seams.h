// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/civil_date.h"

namespace dayvane {

// The local date and the time of day, split as the windows read it.
struct LocalDateTime : CivilDate {
  int hour;  // 0..23
  int minute;
  int second;

  bool operator==(const LocalDateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

// The system clock, in local time.
class SystemClock : public Clock {
 public:
  LocalDateTime Now() const override;
};

// Where a failure's message goes once the event that raised it has been abandoned.
class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  virtual void Report(const std::string& message) = 0;
};

// A critical message box titled "Dayvane" with one OK button, shown after the failed event has
// fully unwound.
class MessageBoxReporter : public ErrorReporter {
 public:
  void Report(const std::string& message) override;
};

// What the windows take from outside the program, injected where the windows are created.
struct Seams {
  const Clock& clock;
  char decimalSeparator;
  ErrorReporter& errors;
};

}  // namespace dayvane
