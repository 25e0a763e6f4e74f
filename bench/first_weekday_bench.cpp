// SPDX-License-Identifier: GPL-3.0-or-later
// How the first-weekday arithmetic compares with the year-by-year count it replaces, how flat its
// cost is over the years, and how close it comes to a bare day count.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/calendar.h"
#include "median_collector.h"
#include "support/calendar_reference.h"

namespace dayvane {
namespace {

constexpr std::int64_t kYears[] = {2004, 1, -15000, -5877606, 5879202};
constexpr std::int64_t kDeepPastYear = -5877606;
constexpr std::int64_t kReferenceYear = 2004;

// The floor: days from the 1st of a month to 1 January 2004, unchecked, with no weekday. Not
// inlined, like the engine's function that is measured against it.
[[gnu::noinline]] std::int64_t BareDayCount(std::int64_t month, std::int64_t year) {
  const std::int64_t marchYear = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (marchYear >= 0 ? marchYear : marchYear - 399) / 400;
  const auto yearOfEra = static_cast<std::uint64_t>(marchYear - era * 400);
  const auto dayOfYear =
      static_cast<std::uint64_t>((153 * (month > 2 ? month - 3 : month + 9) + 2) / 5);
  const std::uint64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 731886: 1 January 2004 counted the same way
  return 731886 - (era * 146097 + static_cast<std::int64_t>(dayOfEra));
}

// Month and year pass through DoNotOptimize on every iteration, so nothing is folded.
void MeasureFastForm(benchmark::State& state) {
  std::int32_t month = 1;
  auto year = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(month);
    benchmark::DoNotOptimize(year);
    FirstWeekday result = FirstWeekdayOfMonth(month, year);
    benchmark::DoNotOptimize(result);
  }
}

void MeasureReferenceLoop(benchmark::State& state) {
  std::int32_t month = 1;
  auto year = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(month);
    benchmark::DoNotOptimize(year);
    FirstWeekday result = reference::FirstWeekdayOfMonthByLoop(month, year);
    benchmark::DoNotOptimize(result);
  }
}

void MeasureBareDayCount(benchmark::State& state) {
  std::int64_t month = 1;
  std::int64_t year = state.range(0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(month);
    benchmark::DoNotOptimize(year);
    std::int64_t dayCount = BareDayCount(month, year);
    benchmark::DoNotOptimize(dayCount);
  }
}

// Many short repetitions, so that the median holds on a machine busy with other work; the
// year-by-year count still makes a few calls in each at -5877606 and the whole run stays short.
void Register(const char* name, void (*function)(benchmark::State&)) {
  benchmark::internal::Benchmark* benchmark = benchmark::RegisterBenchmark(name, function);
  for (const std::int64_t year : kYears) benchmark->Arg(year);
  benchmark->MinTime(0.1)->Repetitions(15)->ReportAggregatesOnly(true);
}

void PrintRatios(const bench::MedianCollector& medians) {
  std::vector<double> fastForm;
  for (const std::int64_t year : kYears) fastForm.push_back(medians.Median("FastForm", year));
  const auto [fastest, slowest] = std::minmax_element(fastForm.begin(), fastForm.end());
  const double fastAtReferenceYear = medians.Median("FastForm", kReferenceYear);

  bench::PrintRatio("speedup at -5877606", medians.Median("ReferenceLoop", kDeepPastYear),
                    medians.Median("FastForm", kDeepPastYear));
  bench::PrintRatio("flatness", *slowest, *fastest);
  bench::PrintRatio("overhead over bare day count", fastAtReferenceYear,
                    medians.Median("BareDayCount", kReferenceYear));
}

}  // namespace
}  // namespace dayvane

int main(int argc, char** argv) {
  dayvane::Register("FastForm", dayvane::MeasureFastForm);
  dayvane::Register("ReferenceLoop", dayvane::MeasureReferenceLoop);
  dayvane::Register("BareDayCount", dayvane::MeasureBareDayCount);

  // Repetitions of different benchmarks are interleaved at random, so that a busy moment of the
  // machine spreads over all of them instead of skewing one median.
  if (!dayvane::bench::InitializeInterleaved(argc, argv)) return 1;
  dayvane::bench::MedianCollector medians;
  benchmark::RunSpecifiedBenchmarks(&medians);
  benchmark::Shutdown();
  dayvane::PrintRatios(medians);
  return 0;
}
