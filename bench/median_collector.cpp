// SPDX-License-Identifier: GPL-3.0-or-later
#include "median_collector.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace dayvane::bench {
namespace {

bool OutputIsColourTerminal() {
  if (isatty(STDOUT_FILENO) == 0) return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

}  // namespace

MedianCollector::MedianCollector()
    : ConsoleReporter(OutputIsColourTerminal() ? OO_ColorTabular : OO_Tabular) {}

void MedianCollector::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // The median aggregate exists only when a benchmark runs with repetitions; single repetitions
    // and the other aggregates are passed over.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      // The key is name, slash, argument, such as "FastForm/2004". Median() builds the same string
      // from one integer, so both places must change together.
      medians_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime();
    }
  }
}

double MedianCollector::Median(const std::string& benchmark, std::int64_t argument) const {
  const auto found = medians_.find(benchmark + "/" + std::to_string(argument));
  return found == medians_.end() ? 0.0 : found->second;
}

bool InitializeInterleaved(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  // Goes in right behind the program name, so argv must hold at least that name.
  arguments.insert(arguments.begin() + 1, interleaving.data());
  int argumentCount = static_cast<int>(arguments.size());
  benchmark::Initialize(&argumentCount, arguments.data());
  // Initialize has taken out the flags it knows and lowered argumentCount, so whatever still
  // follows the program name was not understood.
  return !benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data());
}

}  // namespace dayvane::bench
