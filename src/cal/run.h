// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cal/deferred.h"
#include "cal/environment.h"
#include "engine/texts.h"

namespace dayvane {

// What the process takes from its surroundings, each read at most once.
struct CalSurroundings {
  Lang lang;                        // from the locale variables, unless --lang says otherwise
  Deferred<char> decimalSeparator;  // the user's locale's
  Deferred<CivilDate> today;        // the local clock's
  bool terminal;                    // standard output is a terminal that may show reverse video
};

struct CalOutcome {
  int status;       // 0, 1 for a failure, 2 for a usage error
  std::string out;  // standard output; empty unless the status is 0
  std::string err;  // standard error
};

// What the program takes, after "usage: " or its Russian counterpart.
inline constexpr const char* kSynopsis =
    "dayvane-cal [-w3] [-A N] [-B N] [--lang en|ru] [--json] [[MONTH] [YEAR] | -y [YEAR] | "
    "--distance DATE DATE | --add DATE STEP... | --span DATE DATE [--inclusive] | "
    "--workdays DATE DATE [--inclusive] | --about [MONTH] YEAR | --same YEAR [-n N] | -h | "
    "--help | --version]";

// The usage line in the language, which ends every usage error and begins --help.
std::string UsageLine(Lang lang);

// What begins every message on standard error, so that a line in a log names its program.
inline constexpr const char* kMessagePrefix = "dayvane-cal: ";

// The whole program for the arguments after its name: everything is worked out before anything is
// written, so a failure leaves standard output empty. Nothing it throws escapes: a usage error
// ends in its reason and the usage line (status 2), a failure or anything unforeseen in its
// message (status 1).
CalOutcome RunCal(const std::vector<std::string>& arguments, const CalSurroundings& surroundings);

}  // namespace dayvane
