// SPDX-License-Identifier: GPL-3.0-or-later
// dayvane-cal: the month pages, distances and year information of Dayvane on the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "cal/environment.h"
#include "cal/run.h"
#include "engine/decimal_separator.h"

int main(int argc, char** argv) {
  using namespace dayvane;
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CalSurroundings surroundings{LanguageFromEnvironment(), DecimalSeparatorFromLocale(),
                                     LocalToday(), OutputIsTerminal()};
  const CalOutcome outcome = RunCal(arguments, surroundings);
  std::fwrite(outcome.out.data(), 1, outcome.out.size(), stdout);
  std::fwrite(outcome.err.data(), 1, outcome.err.size(), stderr);
  if (std::fflush(stdout) != 0 && outcome.status == 0) return 1;
  return outcome.status;
}
