// How long the program takes from process start until its main window has first been painted,
// and how much memory it holds by then, against an empty Qt window of the same client size. Both
// run on the offscreen platform, each in a process of its own, interleaved.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ratio_line.h"

extern char** environ;

namespace dayvane::bench {
namespace {

constexpr int kDefaultRuns = 30;
constexpr long kSettleNanoseconds = 100'000'000;

// The phases that the probes mark: process start to the application made, then the windows
// made, then shown and first painted.
constexpr int kPhases = 3;
constexpr const char* kPhaseNames[kPhases] = {"application", "windows", "show+paint"};

struct ProbeRun {
  double milliseconds;   // from just before the process was started to its first paint finished
  double peakMegabytes;  // peak resident set size over the whole process
  double processorMilliseconds;  // user and system time of the whole process
  std::vector<double> phaseMilliseconds;
};

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The environment of this process with the offscreen platform chosen; the same for both probes.
std::vector<std::string> ProbeEnvironment() {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    if (text.rfind("QT_QPA_PLATFORM=", 0) != 0) variables.push_back(text);
  }
  variables.push_back("QT_QPA_PLATFORM=offscreen");
  return variables;
}

// Starts the probe, reads the moment of its first paint from its output and waits for its end.
// Nothing when it did not report or did not end cleanly.
std::optional<ProbeRun> RunProbe(const std::string& path, const std::string& argument,
                                 const std::vector<std::string>& env) {
  std::vector<char*> environment;
  for (const std::string& variable : env)
    environment.push_back(const_cast<char*>(variable.c_str()));
  environment.push_back(nullptr);
  std::string name = path;
  std::string extra = argument;
  char* const arguments[] = {name.data(), extra.empty() ? nullptr : extra.data(), nullptr};

  // A pause lets the machine finish with the previous probe, whose exit otherwise slows the
  // start of the next one: the series would pay for their order in the rounds.
  const timespec settle{0, kSettleNanoseconds};
  nanosleep(&settle, nullptr);
  int output[2];
  if (pipe(output) != 0) return std::nullopt;
  const long long started = MonotonicNanoseconds();
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    close(output[0]);
    close(output[1]);
    execve(path.c_str(), arguments, environment.data());
    _exit(127);
  }
  close(output[1]);
  std::string reported;
  char buffer[64];
  for (;;) {
    const ssize_t got = read(output[0], buffer, sizeof buffer);
    if (got > 0) {
      reported.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(output[0]);
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || reported.empty()) return std::nullopt;
  // The moments of the phases, the first paint last.
  std::vector<long long> moments;
  const char* text = reported.c_str();
  for (;;) {
    char* end = nullptr;
    const long long moment = std::strtoll(text, &end, 10);
    if (end == text) break;
    moments.push_back(moment);
    text = end;
  }
  if (moments.size() != kPhases || moments.front() <= started) return std::nullopt;
  ProbeRun run{static_cast<double>(moments.back() - started) / 1e6,
               static_cast<double>(usage.ru_maxrss) / 1024.0,
               static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3,
               {}};
  long long previous = started;
  for (const long long moment : moments) {
    run.phaseMilliseconds.push_back(static_cast<double>(moment - previous) / 1e6);
    previous = moment;
  }
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

struct Series {
  Series(const char* label, std::string path, std::string argument)
      : label(label), path(std::move(path)), argument(std::move(argument)) {}

  const char* label;
  std::string path;
  std::string argument;
  std::vector<double> milliseconds;
  std::vector<double> megabytes;
  std::vector<double> processorMilliseconds;
  std::vector<double> phases[kPhases];
  int failures = 0;

  // The run's start-up time, when it reported one.
  std::optional<double> Run(const std::vector<std::string>& env, bool counted) {
    const std::optional<ProbeRun> run = RunProbe(path, argument, env);
    if (!run) {
      ++failures;
      return std::nullopt;
    }
    if (!counted) return run->milliseconds;
    milliseconds.push_back(run->milliseconds);
    megabytes.push_back(run->peakMegabytes);
    processorMilliseconds.push_back(run->processorMilliseconds);
    for (int i = 0; i < kPhases; ++i) phases[i].push_back(run->phaseMilliseconds[i]);
    return run->milliseconds;
  }

  void PrintSummary() const {
    const auto [fastest, slowest] = std::minmax_element(milliseconds.begin(), milliseconds.end());
    std::printf(
        "%-17s %3zu runs  start-up ms: median %7.2f (min %7.2f, max %7.2f)  peak RSS MB: %6.2f\n",
        label, milliseconds.size(), Median(milliseconds), milliseconds.empty() ? 0.0 : *fastest,
        milliseconds.empty() ? 0.0 : *slowest, Median(megabytes));
    std::printf("%-17s           phases ms:", "");
    for (int i = 0; i < kPhases; ++i) std::printf(" %s %.2f", kPhaseNames[i], Median(phases[i]));
    std::printf("; processor ms: %.1f\n", Median(processorMilliseconds));
    if (failures > 0)
      std::printf("%-17s %d runs failed (no first paint reported)\n", label, failures);
  }
};

}  // namespace
}  // namespace dayvane::bench

int main(int argc, char** argv) {
  using dayvane::bench::Series;
  int runs = dayvane::bench::kDefaultRuns;
  if (argc > 1) runs = std::max(1, std::atoi(argv[1]));

  const std::vector<std::string> env = dayvane::bench::ProbeEnvironment();
  Series program{"Dayvane", DAYVANE_PROGRAM_PROBE, ""};
  Series bare{"bare window", DAYVANE_BARE_WINDOW_PROBE, ""};
  // Not part of the ratios: the bare window with one line of text, to tell the cost of the font
  // system, which any window with text pays once, from the cost of the program's own windows.
  Series text{"one-label window", DAYVANE_BARE_WINDOW_PROBE, "label"};

  // One uncounted run of each brings the libraries and fonts into the page cache. Then they take
  // turns, each round starting with the next one, so that a slow spell of the machine falls on
  // all alike.
  // The start-up ratio is the median over the rounds of the program's time over the bare
  // window's in the same round: the machine's speed drifts within a run, and a round's two runs
  // see the same speed.
  Series* const all[] = {&program, &bare, &text};
  for (Series* series : all) series->Run(env, false);
  std::vector<double> roundRatios;
  for (int round = 0; round < runs; ++round) {
    std::optional<double> times[3];
    for (int i = 0; i < 3; ++i) times[(round + i) % 3] = all[(round + i) % 3]->Run(env, true);
    if (times[0] && times[1]) roundRatios.push_back(*times[0] / std::max(1e-9, *times[1]));
  }

  std::printf(
      "Start-up to the first paint finished, offscreen platform, %d interleaved runs each\n", runs);
  for (const Series* series : all) series->PrintSummary();
  std::printf("Dayvane over the bare window in processor time: %.3f\n",
              dayvane::bench::Median(program.processorMilliseconds) /
                  std::max(1e-9, dayvane::bench::Median(bare.processorMilliseconds)));
  std::printf("Dayvane over the one-label window: start-up %.3f, memory %.3f\n",
              dayvane::bench::Median(program.milliseconds) /
                  std::max(1e-9, dayvane::bench::Median(text.milliseconds)),
              dayvane::bench::Median(program.megabytes) /
                  std::max(1e-9, dayvane::bench::Median(text.megabytes)));
  std::fflush(stdout);
  std::printf("Dayvane's median over the bare window's: start-up %.3f\n",
              dayvane::bench::Median(program.milliseconds) /
                  std::max(1e-9, dayvane::bench::Median(bare.milliseconds)));
  std::fflush(stdout);
  dayvane::bench::PrintRatio("start-up over bare window", dayvane::bench::Median(roundRatios), 1.0);
  dayvane::bench::PrintRatio("memory over bare window", dayvane::bench::Median(program.megabytes),
                             dayvane::bench::Median(bare.megabytes));
  return program.failures + bare.failures + text.failures == 0 ? 0 : 1;
}
