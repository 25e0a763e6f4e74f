// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include <QObject>
#include <QTimer>

#include "toolkit/event_guard.h"
#include "toolkit/handler.h"

namespace dayvane {

// A repeating timer, running from the moment it is made, whose tick runs through the event guard.
class Timer : public QTimer {
 public:
  Timer(QObject* parent, EventGuard& guard, const char* name, int intervalMs);

  void SetOnTimer(Handler handler) { onTimer_ = std::move(handler); }

 private:
  EventGuard& guard_;
  Handler onTimer_;
};

}  // namespace dayvane
