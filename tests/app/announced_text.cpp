// SPDX-License-Identifier: GPL-3.0-or-later
#include "announced_text.h"

#include <QAccessible>

namespace dayvane {

// Filters accessibility events down to those that carry an announcement and returns the text as
// UTF-8.
std::optional<std::string> AnnouncedText(QAccessibleEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (event.type() != QAccessible::Announcement) return std::nullopt;
  return static_cast<QAccessibleAnnouncementEvent&>(event).message().toStdString();
#else
  if (event.type() != QAccessible::ObjectShow) return std::nullopt;
  QAccessibleInterface* shown = event.accessibleInterface();
  // Null is tested first because role() needs an object; other objects that are shown fail the
  // role test.
  if (shown == nullptr || shown->role() != QAccessible::Notification) return std::nullopt;
  return shown->text(QAccessible::Name).toStdString();
#endif
}

}  // namespace dayvane
