// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/texts.h"

namespace dayvane {

enum class CalMode {
  kCurrentMonth,  // no operands: today's month
  kMonth,         // MONTH YEAR, or a month named alone: of this year
  kYear,          // -y YEAR, or YEAR alone; -y alone: this year
  kDistance,      // --distance DATE DATE
  kAdd,           // --add DATE STEP...
  kSpan,          // --span DATE DATE
  kWorkdays,      // --workdays DATE DATE
  kAbout,         // --about [MONTH] YEAR
  kSame,          // --same YEAR
  kHelp,          // --help, -h
  kVersion,
};

// The most months -A and -B add, and the most years -n asks for on each side: enough for any
// use, and an output that stays small.
inline constexpr int kMostNeighbourMonths = 1200;
inline constexpr int kMostSameYears = 1000;

// What the command line asks for. The operands are kept as written: converting them is the
// mode's own step, and may fail like the windows do.
struct CalRequest {
  CalMode mode = CalMode::kCurrentMonth;
  std::vector<std::string> operands;
  bool weekNumbers = false;  // -w
  bool json = false;         // --json
  bool inclusive = false;    // --inclusive
  std::optional<Lang> lang;  // --lang; nothing: the environment decides
  int monthsBefore = 0;      // -B N, or 1 for -3
  int monthsAfter = 0;       // -A N, or 1 for -3
  int sameYears = 1;         // -n N: the years of the same calendar on each side
};

// Reads the arguments after the program's name. Short options combine ("-wy"), and -A, -B and -n
// take their number joined or as the next argument. An argument that starts with '-' followed by
// a digit is an operand (a negative year, a date or a step), never an option, except -3 and
// clusters of letters with it ("-3w"), which are steps where --add stands among the arguments;
// "--" ends the options. An operand alone is a year when it holds a digit and a month of this
// year otherwise ("feb"). Throws UsageError, with the reason, for anything it does not
// understand.
CalRequest ParseArguments(const std::vector<std::string>& arguments);

// The language that a --lang among the arguments asks for, if one does and names a language:
// the reason of a usage error is written in it.
std::optional<Lang> LanguageAsked(const std::vector<std::string>& arguments);

}  // namespace dayvane
