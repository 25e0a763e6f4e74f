// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <type_traits>

#include "engine/failure.h"

namespace dayvane {

// The text of the failure that `call` throws, or "no failure".
template <typename Call>
std::string FailureOf(Call call) {
  try {
    call();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "no failure";
}

// What `call` gives, as text, or the text of the failure it throws: comparing outcomes compares
// values and failures alike.
template <typename Call>
std::string OutcomeOf(Call call) {
  try {
    if constexpr (std::is_convertible_v<decltype(call()), std::string>) {
      return call();
    } else {
      return std::to_string(call());
    }
  } catch (const Failure& failure) {
    return failure.what();
  }
}

}  // namespace dayvane
