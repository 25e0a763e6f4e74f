// SPDX-License-Identifier: GPL-3.0-or-later
// How flat the cost of the main window's two press handlers is over the range of years: the month
// press and the day press, each through a real mouse event on the offscreen platform, in July of
// the years 2004, 1, -5877606 and 5879202.
//
// The machine is shared, and its speed drifts by half and more over a few seconds. So the run is
// cut into rounds; in each round every handler and year runs one batch of presses, one right
// after the other in a shuffled order, and each batch is taken relative to the median of its
// round. The median of these relative times over the rounds is then compared between the years.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QPoint>
#include <QTest>

#include "app/program.h"
#include "ratio_line.h"
#include "support/window_activation.h"
#include "toolkit/seams.h"

namespace dayvane {
namespace {

constexpr std::int32_t kYears[] = {2004, 1, -5877606, 5879202};
// July in every year: column 1, row 1 of the month picker.
constexpr int kMonthColumn = 1;
constexpr int kMonthRow = 1;
constexpr std::int32_t kMonth = 7;
// The day pressed over and over; the 1st of the same month is memorized, so the distance is two
// weeks in every year.
constexpr const char* kPressedDay = "15";
constexpr int kRounds = 40;
constexpr std::size_t kYearCount = std::size(kYears);

class StillClock : public Clock {
 public:
  LocalDateTime Now() const override { return {2004, 6, 15, 9, 5, 3}; }
};

class RecordingReporter : public ErrorReporter {
 public:
  void Report(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// A real left click in the middle of a grid cell.
void PressCell(StringGrid& grid, GridCell cell) {
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier,
                    grid.CellRect(cell).center() + grid.ClientOrigin());
}

// Counts the presses that reach a grid as presses (not as double clicks, nor lost).
class PressCounter : public QObject {
 public:
  using QObject::QObject;
  int presses = 0;
  int others = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    if (event->type() == QEvent::MouseButtonDblClick) ++others;
    return QObject::eventFilter(watched, event);
  }
};

// One program, its main window showing July of one year, pressed over and over by one handler.
class Subject {
 public:
  enum class Handler { kMonthPress, kDayPress };

  Subject(Handler handler, std::int32_t year)
      : handler_(handler),
        year_(year),
        program_(std::make_unique<Program>(Seams{clock_, '.', errors_})) {
    Activate();
    Main().Edit1->setFocus(Qt::MouseFocusReason);
    Main().Edit1->SetText(std::to_string(year));
    PressCell(*Main().StringGrid2, {kMonthColumn, kMonthRow});
    if (handler_ == Handler::kDayPress) {
      // The month press selected the 1st; memorize it and find the day that will be pressed.
      QTest::mouseClick(Main().Button1, Qt::LeftButton);
      StringGrid& grid = *Main().StringGrid1;
      for (int column = 1; column <= 6 && !day_; ++column) {
        for (int row = 0; row < 7 && !day_; ++row) {
          if (grid.Cell(column, row) == kPressedDay) day_ = GridCell{column, row};
        }
      }
    }
    PressedGrid().installEventFilter(&counter_);
  }

  ~Subject() {
    program_.reset();
    QApplication::processEvents();
  }

  const char* HandlerName() const {
    return handler_ == Handler::kMonthPress ? "month press" : "day press";
  }
  std::int32_t Year() const { return year_; }

  // Presses `count` times; the thread's processor seconds per press. What the presses left to
  // paint is painted afterwards, outside the measurement.
  double Batch(int count) {
    Activate();
    const double started = ThreadSeconds();
    for (int i = 0; i < count; ++i) Press();
    const double seconds = (ThreadSeconds() - started) / count;
    sent_ += count;
    QApplication::processEvents();
    return seconds;
  }

  // Nothing when the window is as the measurement expects, else what went wrong.
  std::string Problem() {
    if (!errors_.messages.empty()) return "failure: " + errors_.messages.front();
    const KalendarState& state = Main().State();
    if (state.curYear != year_ || state.curMonth != kMonth) return "the page shown is not July";
    if (counter_.presses != sent_ || counter_.others != 0) {
      return "of " + std::to_string(sent_) + " presses " + std::to_string(counter_.presses) +
             " reached the grid as presses";
    }
    if (handler_ == Handler::kDayPress) {
      if (!state.memo) return "no date was memorized";
      if (!day_) return "no cell holds the day";
      if (Main().Label4->Caption() != kPressedDay) return "the pressed day is not shown";
    }
    return "";
  }

 private:
  TForm1& Main() { return program_->Form1(); }

  void Activate() {
    if (QApplication::activeWindow() == &Main()) return;
    Main().show();
    testing::WindowSystemActivates(&Main());
    if (!QTest::qWaitForWindowActive(&Main())) errors_.Report("the main window is not active");
  }

  StringGrid& PressedGrid() {
    return handler_ == Handler::kMonthPress ? *Main().StringGrid2 : *Main().StringGrid1;
  }

  void Press() {
    if (handler_ == Handler::kMonthPress) {
      PressCell(PressedGrid(), {kMonthColumn, kMonthRow});
    } else if (day_) {
      PressCell(PressedGrid(), *day_);
    }
  }

  Handler handler_;
  std::int32_t year_;
  StillClock clock_;
  RecordingReporter errors_;
  std::unique_ptr<Program> program_;
  std::optional<GridCell> day_;
  PressCounter counter_;
  int sent_ = 0;
};

struct Measured {
  std::unique_ptr<Subject> subject;
  int batch;                     // presses per batch, some ten to thirty milliseconds of work
  std::vector<double> seconds;   // per press, one value a round
  std::vector<double> relative;  // to the median of its handler's batches in the same round
};

}  // namespace
}  // namespace dayvane

int main(int argc, char** argv) {
  using namespace dayvane;
  QApplication application(argc, argv);

  std::vector<Measured> all;
  for (const Subject::Handler handler :
       {Subject::Handler::kMonthPress, Subject::Handler::kDayPress}) {
    for (const std::int32_t year : kYears) {
      all.push_back({std::make_unique<Subject>(handler, year),
                     handler == Subject::Handler::kMonthPress ? 100 : 400,
                     {},
                     {}});
    }
  }
  for (Measured& measured : all) measured.subject->Batch(measured.batch);  // warm-up

  std::mt19937 shuffle(20040101);
  std::vector<std::size_t> order(all.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  for (int round = 0; round < kRounds; ++round) {
    std::shuffle(order.begin(), order.end(), shuffle);
    for (const std::size_t i : order) all[i].seconds.push_back(all[i].subject->Batch(all[i].batch));
    for (const std::size_t first : {std::size_t{0}, kYearCount}) {
      std::vector<double> roundTimes;
      for (std::size_t i = first; i < first + kYearCount; ++i)
        roundTimes.push_back(all[i].seconds.back());
      const double middle = Median(roundTimes);
      for (std::size_t i = first; i < first + kYearCount; ++i) {
        all[i].relative.push_back(all[i].seconds.back() / middle);
      }
    }
  }

  std::string problem;
  std::printf("Press handlers, July, %d rounds; processor time per press (median over rounds)\n",
              kRounds);
  std::printf("%-12s %9s %12s %12s\n", "handler", "year", "microseconds", "relative");
  double flatness = 0.0;
  for (const std::size_t first : {std::size_t{0}, kYearCount}) {
    double fastest = 0.0;
    double slowest = 0.0;
    for (std::size_t i = first; i < first + kYearCount; ++i) {
      Subject& subject = *all[i].subject;
      const double relative = Median(all[i].relative);
      std::printf("%-12s %9d %12.1f %12.3f\n", subject.HandlerName(), subject.Year(),
                  Median(all[i].seconds) * 1e6, relative);
      fastest = i == first ? relative : std::min(fastest, relative);
      slowest = i == first ? relative : std::max(slowest, relative);
      const std::string found = subject.Problem();
      if (problem.empty() && !found.empty()) {
        problem = std::string(subject.HandlerName()) + " " + std::to_string(subject.Year()) + ": " +
                  found;
      }
    }
    flatness = std::max(flatness, slowest / fastest);
  }
  std::fflush(stdout);
  if (!problem.empty()) {
    std::printf("not measured: %s\n", problem.c_str());
    bench::PrintRatio("handler flatness", 0.0, 0.0);
    return 1;
  }
  // The slowest year over the fastest, for the handler that is least flat.
  bench::PrintRatio("handler flatness", flatness, 1.0);
  return 0;
}
