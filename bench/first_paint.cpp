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
