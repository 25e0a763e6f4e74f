// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_reading.h"

#include <gtest/gtest.h>

#include <QAccessible>

namespace dayvane::testing {

QAccessibleInterface& Interface(QWidget& control) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&control);
  EXPECT_NE(found, nullptr) << control.objectName().toStdString();
  return *found;
}

std::string Name(QAccessibleInterface& control) {
  return control.text(QAccessible::Name).toStdString();
}

}  // namespace dayvane::testing
