// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace dayvane::testing {

// Fails the running test and closes the box when a modal box appears that the test did not
// expect, so that an unexpected error box never leaves a test waiting for a click.
class ModalBoxWatchdog : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// While one of these lives, modal boxes are the test's own business.
class ExpectedModalBoxes {
 public:
  ExpectedModalBoxes();
  ~ExpectedModalBoxes();
  ExpectedModalBoxes(const ExpectedModalBoxes&) = delete;
  ExpectedModalBoxes& operator=(const ExpectedModalBoxes&) = delete;
};

}  // namespace dayvane::testing
