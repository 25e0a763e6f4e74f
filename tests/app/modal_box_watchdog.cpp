// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_box_watchdog.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace dayvane::testing {

namespace {
// Turns an unexpected modal box into a test failure. The filter looks at windows being shown while
// this counter is zero, and ExpectedModalBoxes raises it for its lifetime. A count instead of a
// flag lets such scopes nest.
int expectedBoxScopes = 0;

QString TextOf(const QWidget& window) {
  if (const auto* box = qobject_cast<const QMessageBox*>(&window)) return box->text();
  return window.windowTitle();
}
}  // namespace

ExpectedModalBoxes::ExpectedModalBoxes() {
  ++expectedBoxScopes;
}

ExpectedModalBoxes::~ExpectedModalBoxes() {
  --expectedBoxScopes;
}

bool ModalBoxWatchdog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || expectedBoxScopes > 0) return false;
  auto* window = qobject_cast<QWidget*>(watched);
  if (window == nullptr || !window->isWindow() || !window->isModal()) return false;
  ADD_FAILURE() << "an unexpected modal box appeared: \"" << TextOf(*window).toStdString() << "\"";
  // Closed once it is up, from the event loop that its own exec() runs.
  QTimer::singleShot(0, window, [window] {
    if (auto* dialog = qobject_cast<QDialog*>(window))
      dialog->reject();
    else
      window->close();
  });
  // The event is passed on, since the box must really open before the queued close can end its
  // loop.
  return false;
}

}  // namespace dayvane::testing
