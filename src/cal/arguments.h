// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/texts.h"

namespace dayvane {

enum class CalMode {
  kCurrentMonth,  // no arguments: today's month
  kMonth,         // MONTH YEAR
  kYear,          // -y YEAR
  kDistance,      // --distance DATE DATE
  kAbout,         // --about [MONTH] YEAR
  kHelp,
  kVersion,
};

// What the command line asks for. The operands are kept as written: converting them is the
// mode's own step, and may fail like the windows do.
struct CalRequest {
  CalMode mode = CalMode::kCurrentMonth;
  std::vector<std::string> operands;
  bool weekNumbers = false;  // -w
  bool json = false;         // --json
  std::optional<Lang> lang;  // --lang; nothing: the environment decides
};

// Reads the arguments after the program's name. An argument that starts with '-' followed by a
// digit is an operand (a negative year or a date), never an option; "--" ends the options.
// Throws UsageError for anything it does not understand.
CalRequest ParseArguments(const std::vector<std::string>& arguments);

}  // namespace dayvane
