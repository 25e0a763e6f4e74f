// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

namespace dayvane {

// Ticking starts during construction, before SetOnTimer can supply a handler.
Timer::Timer(QObject* parent, EventGuard& guard, const char* name, int intervalMs)
    : QObject(parent), guard_(guard) {
  setObjectName(QString::fromLatin1(name));
  timer_.setInterval(intervalMs);
  // The member is read at each tick, so a handler set later takes effect.
  connect(&timer_, &QTimer::timeout, this, [this] { guard_.Run(onTimer_); });
  timer_.start();
}

}  // namespace dayvane
