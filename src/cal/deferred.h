// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace dayvane {

// A value of the program's surroundings that is read only when a mode first asks for it, then
// kept: the locale's decimal separator maps the locale's files and today's date reads the time
// zone's, and a mode such as --span of two dates needs neither. A value known already, as a test
// gives it, stands for itself.
template <typename T>
class Deferred {
 public:
  Deferred(T value) : value_(value) {}  // implicit, so that a known value stands where one is asked
  explicit Deferred(T (*read)()) : read_(read) {}

  const T& Get() const {
    if (!value_) value_ = read_();
    return *value_;
  }

 private:
  T (*read_)() = nullptr;
  mutable std::optional<T> value_;
};

}  // namespace dayvane
