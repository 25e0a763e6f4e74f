// SPDX-License-Identifier: GPL-3.0-or-later
// dayvane-cal: the month pages, distances and year information of Dayvane on the command line.
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cal/environment.h"
#include "cal/run.h"
#include "engine/decimal_separator.h"

namespace {

// Writes the whole text to a file descriptor; false, with errno set, when a write fails.
bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

int Run(int argc, char** argv) {
  using namespace dayvane;
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CalSurroundings surroundings{
      LanguageFromEnvironment(), Deferred<char>(&DecimalSeparatorFromLocale),
      Deferred<CivilDate>(&LocalToday),
      OutputIsTerminal() && ReverseVideoAllowed(std::getenv("TERM"), std::getenv("NO_COLOR"))};
  const CalOutcome outcome = RunCal(arguments, surroundings);
  if (!WriteAll(STDOUT_FILENO, outcome.out)) {
    // A full disk or a closed output: the system's reason in the user's language, and a failure.
    const int reason = errno;
    setlocale(LC_ALL, "");
    WriteAll(STDERR_FILENO, std::string(kMessagePrefix) + std::strerror(reason) + "\n");
    return 1;
  }
  WriteAll(STDERR_FILENO, outcome.err);
  return outcome.status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (...) {
    // Only memory running out can come here: the program's own errors end inside RunCal.
    WriteAll(STDERR_FILENO, "dayvane-cal: out of memory\n");
    return 1;
  }
}
