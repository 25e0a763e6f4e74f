// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

#include <QString>

namespace dayvane {

// The tick reads onTimer_ when it fires, not when it is connected, so a handler set after
// construction still runs.
Timer::Timer(QObject* parent, EventGuard& guard, const char* name, int intervalMs)
    : QTimer(parent), guard_(guard) {
  setObjectName(QString::fromLatin1(name));
  setInterval(intervalMs);
  connect(this, &QTimer::timeout, this, [this] { guard_.Run(onTimer_); });
  start();
}

}  // namespace dayvane
