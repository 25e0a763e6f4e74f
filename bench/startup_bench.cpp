// SPDX-License-Identifier: GPL-3.0-or-later
// How long the program takes from process start until its main window has first been painted, and
// how much memory it holds by then, against a window of the same client size with one label in
// the program's font, and against an empty one. Each probe runs in a process of its own, on a
// private X server (Xvfb) as on a desktop and on the offscreen platform, all interleaved.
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
#include <utility>
#include <vector>

#include "ratio_line.h"
#include "xvfb_display.h"

extern char** environ;

namespace dayvane::bench {
namespace {

constexpr int kDefaultRounds = 30;
constexpr long kSettleNanoseconds = 100'000'000;

// The phases that the probes mark: process start to the application made, then the windows
// made, then shown and first painted.
constexpr int kPhases = 3;
constexpr const char* kPhaseNames[kPhases] = {"application", "windows", "show+paint"};

struct ProbeRun {
  double milliseconds;           // from just before the process was started to its first paint
  double processorMilliseconds;  // user and system time of the process up to its first paint
  double peakMegabytes;          // peak resident memory of the process up to its first paint
  std::vector<double> phaseMilliseconds;
};

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The environment of this process with the platform chosen; `display` is the X display, empty for
// the offscreen platform.
std::vector<std::string> ProbeEnvironment(const std::string& display) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    bool chosenHere = false;
    for (const char* name : {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="})
      chosenHere = chosenHere || text.rfind(name, 0) == 0;
    if (!chosenHere) variables.push_back(text);
  }
  if (display.empty()) {
    variables.push_back("QT_QPA_PLATFORM=offscreen");
  } else {
    variables.push_back("QT_QPA_PLATFORM=xcb");
    variables.push_back("DISPLAY=" + display);
  }
  return variables;
}

// Starts the probe, reads what it reports at its first paint from its output and waits for its
// end. Nothing when it did not report or did not end cleanly.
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
  char buffer[128];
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
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || reported.empty()) return std::nullopt;
  // The moments of the phases, the first paint last, then the processor time and the peak memory.
  std::vector<long long> numbers;
  const char* text = reported.c_str();
  for (;;) {
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    if (end == text) break;
    numbers.push_back(number);
    text = end;
  }
  if (numbers.size() != kPhases + 2 || numbers.front() <= started) return std::nullopt;
  const long long painted = numbers[kPhases - 1];
  ProbeRun run{static_cast<double>(painted - started) / 1e6,
               static_cast<double>(numbers[kPhases]) / 1e6,
               static_cast<double>(numbers[kPhases + 1]) / 1024.0,
               {}};
  long long previous = started;
  for (int i = 0; i < kPhases; ++i) {
    run.phaseMilliseconds.push_back(static_cast<double>(numbers[i] - previous) / 1e6);
    previous = numbers[i];
  }
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// One probe on one platform: its runs, and its last one for the round's ratios.
struct Series {
  Series(std::string label, std::string path, std::string argument,
         const std::vector<std::string>* environment)
      : label(std::move(label)),
        path(std::move(path)),
        argument(std::move(argument)),
        environment(environment) {}

  std::string label;
  std::string path;
  std::string argument;
  const std::vector<std::string>* environment;
  std::vector<ProbeRun> runs;
  std::optional<ProbeRun> last;
  int failures = 0;

  void Run(bool counted) {
    last = RunProbe(path, argument, *environment);
    if (!last) {
      ++failures;
      return;
    }
    if (counted) runs.push_back(*last);
  }

  std::vector<double> Of(double ProbeRun::*value) const {
    std::vector<double> values;
    for (const ProbeRun& run : runs) values.push_back(run.*value);
    return values;
  }

  void PrintSummary() const {
    std::printf("%-30s %3zu runs  ms: wall %7.2f  processor %7.2f  peak RSS MiB: %6.2f\n",
                label.c_str(), runs.size(), Median(Of(&ProbeRun::milliseconds)),
                Median(Of(&ProbeRun::processorMilliseconds)), Median(Of(&ProbeRun::peakMegabytes)));
    std::printf("%-30s            wall phases ms:", "");
    for (int i = 0; i < kPhases; ++i) {
      std::vector<double> phase;
      for (const ProbeRun& run : runs) phase.push_back(run.phaseMilliseconds[i]);
      std::printf(" %s %.2f", kPhaseNames[i], Median(phase));
    }
    std::printf("\n");
    if (failures > 0)
      std::printf("%-30s %d runs failed (no first paint reported)\n", label.c_str(), failures);
  }
};

// The ratios of one round, each the program's figure over a floor's in that round.
struct RoundRatios {
  std::vector<double> processor;
  std::vector<double> wall;
  std::vector<double> memory;

  void Add(const Series& program, const Series& floor) {
    if (!program.last || !floor.last) return;
    processor.push_back(program.last->processorMilliseconds /
                        std::max(1e-9, floor.last->processorMilliseconds));
    wall.push_back(program.last->milliseconds / std::max(1e-9, floor.last->milliseconds));
    memory.push_back(program.last->peakMegabytes / std::max(1e-9, floor.last->peakMegabytes));
  }
};

// The three probes on one platform.
struct Platform {
  Platform(const std::string& name, std::vector<std::string> env)
      : environment(std::move(env)),
        program("Dayvane, " + name, DAYVANE_PROGRAM_PROBE, "", &environment),
        text("one-label window, " + name, DAYVANE_BARE_WINDOW_PROBE, "label", &environment),
        bare("bare window, " + name, DAYVANE_BARE_WINDOW_PROBE, "", &environment) {}

  std::vector<std::string> environment;
  Series program;
  Series text;
  Series bare;
  RoundRatios overText;
  RoundRatios overBare;
};

}  // namespace
}  // namespace dayvane::bench

int main(int argc, char** argv) {
  using dayvane::bench::Median;
  using dayvane::bench::Platform;
  using dayvane::bench::PrintRatio;
  using dayvane::bench::Series;
  int rounds = dayvane::bench::kDefaultRounds;
  if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));

  const dayvane::bench::XvfbDisplay display;
  if (display.Name().empty()) std::printf("Xvfb did not start: nothing is measured on it\n");
  Platform x11("Xvfb", dayvane::bench::ProbeEnvironment(display.Name()));
  Platform offscreen("offscreen", dayvane::bench::ProbeEnvironment(""));
  std::vector<Platform*> platforms = {&offscreen};
  if (!display.Name().empty()) platforms.insert(platforms.begin(), &x11);
  std::vector<Series*> all;
  for (Platform* platform : platforms)
    for (Series* series : {&platform->program, &platform->text, &platform->bare})
      all.push_back(series);

  // One uncounted run of each brings the libraries and fonts into the page cache. Then they take
  // turns, each round starting with the next one, so that a slow spell of the machine falls on
  // all alike. Each ratio is the median over the rounds of the program's figure over the floor's
  // in the same round: the machine's speed drifts within a run, and a round's runs see the same
  // speed.
  for (Series* series : all) series->Run(false);
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < all.size(); ++i) all[(round + i) % all.size()]->Run(true);
    for (Platform* platform : platforms) {
      platform->overText.Add(platform->program, platform->text);
      platform->overBare.Add(platform->program, platform->bare);
    }
  }

  std::printf("Start-up to the first paint finished, %d interleaved rounds; medians\n", rounds);
  int failures = 0;
  for (const Series* series : all) {
    series->PrintSummary();
    failures += series->failures;
  }
  for (const Platform* platform : platforms) {
    std::printf("%-30s over the one-label window: processor %.3f, wall %.3f, memory %.3f\n",
                platform->program.label.c_str(), Median(platform->overText.processor),
                Median(platform->overText.wall), Median(platform->overText.memory));
    std::printf("%-30s over the bare window:      processor %.3f, wall %.3f, memory %.3f\n",
                platform->program.label.c_str(), Median(platform->overBare.processor),
                Median(platform->overBare.wall), Median(platform->overBare.memory));
  }
  std::fflush(stdout);

  const bool onX11 = !display.Name().empty();
  for (const auto& [platform, suffix] :
       {std::pair{&x11, ""}, std::pair{&offscreen, " (offscreen)"}}) {
    const bool measured = platform == &offscreen || onX11;
    const auto ratio = [&](const char* label, const std::vector<double>& ratios) {
      PrintRatio((std::string(label) + suffix).c_str(), measured ? Median(ratios) : 0.0, 1.0);
    };
    ratio("start-up over one-label window", platform->overText.processor);
    ratio("start-up wall over one-label window", platform->overText.wall);
    ratio("memory over one-label window", platform->overText.memory);
  }
  std::fflush(stdout);
  // For information: the program against the window that draws nothing, on the X server.
  PrintRatio("start-up over bare window", onX11 ? Median(x11.overBare.processor) : 0.0, 1.0);
  PrintRatio("memory over bare window", onX11 ? Median(x11.overBare.memory) : 0.0, 1.0);
  return failures == 0 && onX11 ? 0 : 1;
}
