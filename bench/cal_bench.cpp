// SPDX-License-Identifier: GPL-3.0-or-later
// dayvane-cal as a whole process: the page of March 2004 against ncal's, and the page of a year
// near the lower end of the range against the page of 2004. The runs take turns, each after a
// pause, and each ratio is the median of the rounds' own ratios, so that a slow spell of the
// machine falls on both sides of a round alike.
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ratio_line.h"

namespace dayvane::bench {
namespace {

constexpr int kDefaultRounds = 60;
constexpr long kSettleNanoseconds = 20'000'000;

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The wall time in milliseconds from just before the process is started to its end, its output
// thrown away; nothing when it did not start or did not end with status 0.
std::optional<double> TimeProcess(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  std::vector<std::string> copies = command;
  for (std::string& argument : copies) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  // The previous process's exit would otherwise slow the start of the next one.
  const timespec settle{0, kSettleNanoseconds};
  nanosleep(&settle, nullptr);
  const long long started = MonotonicNanoseconds();
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  const long long ended = MonotonicNanoseconds();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return static_cast<double>(ended - started) / 1e6;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

struct Series {
  const char* label;
  std::vector<std::string> command;
  std::vector<double> milliseconds;
  int failures = 0;

  std::optional<double> Run() {
    const std::optional<double> time = TimeProcess(command);
    if (time) {
      milliseconds.push_back(*time);
    } else {
      ++failures;
    }
    return time;
  }

  void PrintSummary() const {
    const auto [fastest, slowest] = std::minmax_element(milliseconds.begin(), milliseconds.end());
    std::printf("%-28s %3zu runs  ms: median %6.3f (min %6.3f, max %6.3f)\n", label,
                milliseconds.size(), Median(milliseconds), milliseconds.empty() ? 0.0 : *fastest,
                milliseconds.empty() ? 0.0 : *slowest);
    if (failures > 0) std::printf("%-28s %d runs failed\n", label, failures);
  }
};

}  // namespace
}  // namespace dayvane::bench

int main(int argc, char** argv) {
  using dayvane::bench::Median;
  using dayvane::bench::Series;
  int rounds = dayvane::bench::kDefaultRounds;
  if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));

  Series cal{"dayvane-cal 3 2004", {DAYVANE_CAL, "3", "2004"}, {}};
  Series ncal{"ncal 3 2004", {"ncal", "3", "2004"}, {}};
  Series early{"dayvane-cal 3 -5877606", {DAYVANE_CAL, "3", "-5877606"}, {}};

  // One uncounted run of each brings the programs into the page cache; then they take turns,
  // each round starting with the next one.
  Series* const all[] = {&cal, &ncal, &early};
  for (Series* series : all) {
    dayvane::bench::TimeProcess(series->command);
  }
  std::vector<double> overNcal;
  std::vector<double> flatness;
  for (int round = 0; round < rounds; ++round) {
    std::optional<double> times[3];
    for (int i = 0; i < 3; ++i) times[(round + i) % 3] = all[(round + i) % 3]->Run();
    if (times[0] && times[1]) overNcal.push_back(*times[0] / std::max(1e-9, *times[1]));
    if (times[0] && times[2]) flatness.push_back(*times[2] / std::max(1e-9, *times[0]));
  }

  std::printf("Whole processes, output to /dev/null, %d interleaved rounds\n", rounds);
  for (const Series* series : all) series->PrintSummary();
  std::fflush(stdout);
  // Nothing measured when a side never ran (ncal missing): the ratio line says so.
  dayvane::bench::PrintRatio("cal over ncal", overNcal.empty() ? 0.0 : Median(overNcal), 1.0);
  dayvane::bench::PrintRatio("cal flatness", flatness.empty() ? 0.0 : Median(flatness), 1.0);
  return cal.failures + early.failures == 0 ? 0 : 1;
}
