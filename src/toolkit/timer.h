// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include "toolkit/event_guard.h"
#include "toolkit/handler.h"

namespace dayvane {

// A repeating timer whose tick runs through the event guard.
class Timer : public QObject {
 public:
  Timer(QObject* parent, EventGuard& guard, const char* name, int intervalMs);

  void SetOnTimer(Handler handler) { onTimer_ = std::move(handler); }
  bool Enabled() const { return timer_.isActive(); }
  int Interval() const { return timer_.interval(); }

 private:
  EventGuard& guard_;
  QTimer timer_;
  Handler onTimer_;
};

}  // namespace dayvane
