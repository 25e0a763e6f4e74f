// SPDX-License-Identifier: GPL-3.0-or-later
// dayvane-cal as a whole process: the page of March 2004 against ncal's, the page of a year near
// the lower end of the range against the page of 2004, and --span and --add against dateutils'
// ddiff and dadd doing the same, in time and in peak resident memory. The runs take turns, each
// after a pause, and each time ratio is the median of the rounds' own ratios, so that a slow
// spell of the machine falls on both sides of a round alike.
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ratio_line.h"

namespace dayvane::bench {
namespace {

constexpr int kDefaultRounds = 60;
// The load addresses move from run to run, and with them the pages that a fault maps around
// itself: the peak memory is the median of many runs.
constexpr int kMemoryRuns = 41;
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

// The peak resident memory in kilobytes of the program that `command` starts, read from its own
// VmHWM as it exits. The exit is caught by tracing the child: its rusage would count the memory
// of this process too, which the child shares until it starts the program.
std::optional<double> PeakKilobytes(const std::vector<std::string>& command) {
  std::vector<std::string> copies = command;
  std::vector<char*> arguments;
  for (std::string& argument : copies) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  std::optional<double> peak;
  int status = 0;
  // Stopped once the program is loaded, then at its exit.
  if (waitpid(child, &status, 0) == child && WIFSTOPPED(status) &&
      ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT) == 0 &&
      ptrace(PTRACE_CONT, child, nullptr, nullptr) == 0 && waitpid(child, &status, 0) == child &&
      status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
    const std::string path = "/proc/" + std::to_string(child) + "/status";
    if (FILE* file = std::fopen(path.c_str(), "r")) {
      char line[256];
      while (std::fgets(line, sizeof line, file) != nullptr)
        if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::strtod(line + 6, nullptr);
      std::fclose(file);
    }
  }
  ptrace(PTRACE_CONT, child, nullptr, nullptr);
  while (waitpid(child, &status, 0) == child && !WIFEXITED(status) && !WIFSIGNALED(status))
    ptrace(PTRACE_CONT, child, nullptr, nullptr);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return peak;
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
  std::vector<double> kilobytes = {};

  void MeasureMemory() {
    for (int run = 0; run < kMemoryRuns; ++run) {
      const std::optional<double> peak = PeakKilobytes(command);
      if (peak) kilobytes.push_back(*peak);
    }
  }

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
    std::printf("%-36s %3zu runs  ms: median %6.3f (min %6.3f, max %6.3f)", label,
                milliseconds.size(), Median(milliseconds), milliseconds.empty() ? 0.0 : *fastest,
                milliseconds.empty() ? 0.0 : *slowest);
    if (!kilobytes.empty()) std::printf("  peak %5.0f kB", Median(kilobytes));
    std::printf("\n");
    if (failures > 0) std::printf("%-36s %d runs failed\n", label, failures);
  }
};

}  // namespace
}  // namespace dayvane::bench

int main(int argc, char** argv) {
  using dayvane::bench::Median;
  using dayvane::bench::PrintRatio;
  using dayvane::bench::Series;
  int rounds = dayvane::bench::kDefaultRounds;
  if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));

  Series cal{"dayvane-cal 3 2004", {DAYVANE_CAL, "3", "2004"}, {}};
  Series ncal{"ncal 3 2004", {"ncal", "3", "2004"}, {}};
  Series early{"dayvane-cal 3 -5877606", {DAYVANE_CAL, "3", "-5877606"}, {}};
  // The same questions put to both: the years, months and days from 31 January to 1 March 2004,
  // and a month after 31 January 2004.
  Series span{"dayvane-cal --span 2004-01-31 2004-03-01",
              {DAYVANE_CAL, "--span", "2004-01-31", "2004-03-01"},
              {}};
  Series ddiff{"dateutils.ddiff -f '%Y %m %d'",
               {"dateutils.ddiff", "2004-01-31", "2004-03-01", "-f", "%Y %m %d"},
               {}};
  Series add{"dayvane-cal --add 2004-01-31 +1m", {DAYVANE_CAL, "--add", "2004-01-31", "+1m"}, {}};
  Series dadd{"dateutils.dadd 2004-01-31 +1mo", {"dateutils.dadd", "2004-01-31", "+1mo"}, {}};

  // One uncounted run of each brings the programs into the page cache; then they take turns,
  // each round starting with the next one.
  Series* const all[] = {&cal, &ncal, &early, &span, &ddiff, &add, &dadd};
  constexpr int kSeries = sizeof all / sizeof all[0];
  for (Series* series : all) {
    dayvane::bench::TimeProcess(series->command);
  }
  std::vector<double> overNcal;
  std::vector<double> flatness;
  std::vector<double> spanOverDdiff;
  std::vector<double> addOverDadd;
  auto ratio = [](const std::optional<double>& mine, const std::optional<double>& peer,
                  std::vector<double>& ratios) {
    if (mine && peer) ratios.push_back(*mine / std::max(1e-9, *peer));
  };
  for (int round = 0; round < rounds; ++round) {
    std::optional<double> times[kSeries];
    for (int i = 0; i < kSeries; ++i)
      times[(round + i) % kSeries] = all[(round + i) % kSeries]->Run();
    ratio(times[0], times[1], overNcal);
    ratio(times[2], times[0], flatness);
    ratio(times[3], times[4], spanOverDdiff);
    ratio(times[5], times[6], addOverDadd);
  }
  for (Series* series : all) series->MeasureMemory();

  std::printf(
      "Whole processes, output to /dev/null, %d interleaved rounds; peak memory over %d "
      "runs each\n",
      rounds, dayvane::bench::kMemoryRuns);
  for (const Series* series : all) series->PrintSummary();
  std::fflush(stdout);
  // Nothing measured when a side never ran (ncal or dateutils missing): the ratio line says so.
  auto median = [](const std::vector<double>& values) {
    return values.empty() ? 0.0 : Median(values);
  };
  PrintRatio("cal over ncal", median(overNcal), 1.0);
  PrintRatio("cal flatness", median(flatness), 1.0);
  PrintRatio("span over ddiff", median(spanOverDdiff), 1.0);
  PrintRatio("span memory over ddiff", median(span.kilobytes), median(ddiff.kilobytes));
  PrintRatio("add over dadd", median(addOverDadd), 1.0);
  PrintRatio("add memory over dadd", median(add.kilobytes), median(dadd.kilobytes));
  return cal.failures + early.failures + span.failures + add.failures == 0 ? 0 : 1;
}
