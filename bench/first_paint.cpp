#include "first_paint.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QEvent>
#include <QObject>
#include <QTimer>

namespace dayvane::bench {
namespace {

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
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::printf("%lld\n", nanoseconds);
    std::fflush(stdout);
    // Nothing is torn down: the measurement ends here.
    _exit(0);
  }

  bool seen_ = false;
};

}  // namespace

void ReportFirstPaintAndExit(QWidget& window) {
  window.installEventFilter(new FirstPaintWatch(&window));
}

}  // namespace dayvane::bench
