// SPDX-License-Identifier: GPL-3.0-or-later
// The one main of the window tests: a QApplication for every test, watched for modal boxes that
// a test did not expect. The platform and the locale come from the test environment, not from
// here. Listing the tests needs no display, so the listing that CTest runs to discover them
// creates no application.
#include <gtest/gtest.h>

#include <QApplication>

#include "modal_box_watchdog.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication application(argc, argv);
  dayvane::testing::ModalBoxWatchdog watchdog;
  application.installEventFilter(&watchdog);
  return RUN_ALL_TESTS();
}
