// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_reading.h"

#include <gtest/gtest.h>

#include <QAccessible>

namespace dayvane::testing {

// Reads controls and accessibility events as plain UTF-8 strings through Qt's accessible
// interfaces. Interface looks up the object that Name takes a control's name from, while
// AnnouncedText starts from an event and filters it before reading.
QAccessibleInterface& Interface(QWidget& control) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&control);
  EXPECT_NE(found, nullptr) << control.objectName().toStdString();
  return *found;
}

std::string Name(QAccessibleInterface& control) {
  return control.text(QAccessible::Name).toStdString();
}

std::optional<std::string> AnnouncedText(QAccessibleEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (event.type() != QAccessible::Announcement) return std::nullopt;
  // The type check above is what makes this cast valid.
  return static_cast<QAccessibleAnnouncementEvent&>(event).message().toStdString();
#else
  if (event.type() != QAccessible::ObjectShow) return std::nullopt;
  QAccessibleInterface* shown = event.accessibleInterface();
  // Other objects raise ObjectShow too, so the role singles out notifications.
  if (shown == nullptr || shown->role() != QAccessible::Notification) return std::nullopt;
  return shown->text(QAccessible::Name).toStdString();
#endif
}

}  // namespace dayvane::testing
