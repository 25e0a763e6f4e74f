// How flat the cost of the main window's two press handlers is over the range of years: the month
// press and the day press, each through a real mouse event on the offscreen platform, in the
// years 2004, 1, -5877606 and 5879202 (July of each).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QPoint>
#include <QTest>

#include <benchmark/benchmark.h>

#include "app/program.h"
#include "median_collector.h"
#include "toolkit/seams.h"

namespace dayvane {
namespace {

constexpr std::int64_t kYears[] = {2004, 1, -5877606, 5879202};
// July in every year: column 1, row 1 of the month picker.
constexpr int kMonthColumn = 1;
constexpr int kMonthRow = 1;
constexpr std::int32_t kMonth = 7;
// The day pressed over and over; the 1st of the same month is memorized, so the distance is two
// weeks in every year.
constexpr const char* kPressedDay = "15";

class StillClock : public Clock {
 public:
  LocalDateTime Now() const override { return {2004, 6, 15, 9, 5, 3}; }
};

class RecordingReporter : public ErrorReporter {
 public:
  void Report(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

// A fresh program for every repetition, shown and active, so that focus moves and presses behave
// as for a user, and so that no state of one benchmark leaks into the next.
class Session {
 public:
  Session() : program_(std::make_unique<Program>(Seams{clock_, '.', errors_})) {
    Main().show();
    QApplication::setActiveWindow(&Main());
    active_ = QTest::qWaitForWindowActive(&Main());
  }

  ~Session() {
    program_.reset();
    QApplication::processEvents();
  }

  TForm1& Main() { return program_->Form1(); }

  // A real left click in the middle of a grid cell.
  static void PressCell(StringGrid& grid, int column, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(column * 26 + 12, row * 26 + 12));
  }

  void PressMonth() { PressCell(*Main().StringGrid2, kMonthColumn, kMonthRow); }

  // Types the year into the year box and presses the month: the box is left, the page drawn.
  void ShowYear(std::int64_t year) {
    Main().Edit1->setFocus(Qt::MouseFocusReason);
    Main().Edit1->SetText(std::to_string(year));
    PressMonth();
  }

  // Nothing when the session is as the benchmark expects, else what went wrong.
  std::string Problem(std::int64_t year) const {
    if (!active_) return "the main window did not become active";
    if (!errors_.messages.empty()) return "failure: " + errors_.messages.front();
    const KalendarState& state = program_->Form1().State();
    if (state.curYear != year || state.curMonth != kMonth) return "the page shown is not July";
    return "";
  }

 private:
  StillClock clock_;
  RecordingReporter errors_;
  std::unique_ptr<Program> program_;
  bool active_ = false;
};

void MeasureMonthPress(benchmark::State& state) {
  const std::int64_t year = state.range(0);
  Session session;
  session.ShowYear(year);
  for (auto _ : state) session.PressMonth();
  const std::string problem = session.Problem(year);
  if (!problem.empty()) state.SkipWithError(problem.c_str());
}

void MeasureDayPress(benchmark::State& state) {
  const std::int64_t year = state.range(0);
  Session session;
  session.ShowYear(year);
  // The 1st is selected by the month press; memorize it.
  QTest::mouseClick(session.Main().Button1, Qt::LeftButton);
  std::optional<GridCell> day;
  StringGrid& grid = *session.Main().StringGrid1;
  for (int column = 1; column <= 6 && !day; ++column) {
    for (int row = 0; row < 7 && !day; ++row) {
      if (grid.Cell(column, row) == kPressedDay) day = GridCell{column, row};
    }
  }
  const bool memorized = session.Main().State().memo.has_value();
  if (day) {
    for (auto _ : state) Session::PressCell(grid, day->column, day->row);
  } else {
    for (auto _ : state) {
    }
  }
  std::string problem = session.Problem(year);
  if (problem.empty() && !memorized) problem = "no date was memorized";
  if (problem.empty() && !day) problem = "no cell holds the day";
  if (problem.empty() && session.Main().Label4->Caption() != kPressedDay) {
    problem = "the pressed day is not shown";
  }
  if (!problem.empty()) state.SkipWithError(problem.c_str());
}

void Register(const char* name, void (*function)(benchmark::State&)) {
  benchmark::internal::Benchmark* benchmark = benchmark::RegisterBenchmark(name, function);
  for (const std::int64_t year : kYears) benchmark->Arg(year);
  benchmark->Unit(benchmark::kMicrosecond)->MinTime(0.05)->Repetitions(25);
  benchmark->ReportAggregatesOnly(true);
}

// The slowest year over the fastest, for the handler that is least flat.
void PrintFlatness(const bench::MedianCollector& medians) {
  double worst = 0.0;
  double worstSlowest = 0.0;
  double worstFastest = 0.0;
  for (const char* handler : {"MonthPress", "DayPress"}) {
    std::vector<double> times;
    for (const std::int64_t year : kYears) times.push_back(medians.Median(handler, year));
    const auto [fastest, slowest] = std::minmax_element(times.begin(), times.end());
    if (*fastest <= 0.0) {
      worstSlowest = worstFastest = 0.0;
      break;
    }
    if (*slowest / *fastest > worst) {
      worst = *slowest / *fastest;
      worstSlowest = *slowest;
      worstFastest = *fastest;
    }
  }
  bench::PrintRatio("handler flatness", worstSlowest, worstFastest);
}

}  // namespace
}  // namespace dayvane

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  dayvane::Register("MonthPress", dayvane::MeasureMonthPress);
  dayvane::Register("DayPress", dayvane::MeasureDayPress);
  if (!dayvane::bench::InitializeInterleaved(argc, argv)) return 1;
  dayvane::bench::MedianCollector medians;
  benchmark::RunSpecifiedBenchmarks(&medians);
  benchmark::Shutdown();
  dayvane::PrintFlatness(medians);
  return 0;
}
