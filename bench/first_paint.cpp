// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_paint.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QEvent>
#include <QObject>
#include <QTimer>

namespace dayvane::bench {
namespace {

long long Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// For finding where the memory goes: with DAYVANE_BENCH_SMAPS set to a file name, the process's
// memory map with the resident size of each mapping is copied there at the first paint.
void SaveMemoryMap() {
  const char* target = std::getenv("DAYVANE_BENCH_SMAPS");
  if (target == nullptr || *target == '\0') return;
  std::FILE* from = std::fopen("/proc/self/smaps", "r");
  std::FILE* to = std::fopen(target, "w");
  char buffer[4096];
  std::size_t read = 0;
  while (from != nullptr && to != nullptr &&
         (read = std::fread(buffer, 1, sizeof buffer, from)) > 0)
    std::fwrite(buffer, 1, read, to);
  if (from != nullptr) std::fclose(from);
  if (to != nullptr) std::fclose(to);
}

// At most a few phases; no allocation, so that noting them costs nothing worth measuring.
long long phases[8];
int phaseCount = 0;

// The window's own paint event comes first in a repaint; its controls are painted after it in the
// same pass. A zero timer started from it fires once that whole pass is over.
class FirstPaintWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] { ReportNowAndExit(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static void ReportNowAndExit() {
    const long long painted = Nanoseconds(CLOCK_MONOTONIC);
    const long long processor = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    SaveMemoryMap();
    for (int i = 0; i < phaseCount; ++i) std::printf("%lld ", phases[i]);
    std::printf("%lld %lld %ld\n", painted, processor, usage.ru_maxrss);
    std::fflush(stdout);
    // Nothing is torn down: the measurement ends here.
    _exit(0);
  }

  bool seen_ = false;
};

}  // namespace

void MarkPhase() {
  if (phaseCount < 8) phases[phaseCount++] = Nanoseconds(CLOCK_MONOTONIC);
}

void ReportFirstPaintAndExit(QWidget& window) {
  window.installEventFilter(new FirstPaintWatch(&window));
}

}  // namespace dayvane::bench
