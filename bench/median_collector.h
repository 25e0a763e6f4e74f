// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ratio_line.h"

namespace dayvane::bench {

// The console output as usual, and the median of every benchmark kept for the ratios. Colour
// codes only when the output is a terminal: a reporter made by hand would otherwise always
// colour, piped or not.
class MedianCollector : public benchmark::ConsoleReporter {
 public:
  MedianCollector();

  void ReportRuns(const std::vector<Run>& runs) override;

  // The median CPU time of `benchmark` with the argument `argument`; zero when it did not run
  // (filtered out).
  double Median(const std::string& benchmark, std::int64_t argument) const;

 private:
  std::map<std::string, double> medians_;
};

// Initializes Google Benchmark with the command line, random interleaving of repetitions coming
// first so that a flag given on the command line wins. False when an argument is not understood.
bool InitializeInterleaved(int argc, char** argv);

}  // namespace dayvane::bench
