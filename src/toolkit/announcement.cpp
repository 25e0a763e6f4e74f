// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/announcement.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace dayvane {

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Passes a text to assistive technology through Qt while an accessibility client is active.
// Announce is the way in: it converts the text and calls the one Tell that the Qt version
// compiles. From 6.8 that sends an announcement event for the window; before, it renames a
// notification object kept for the window and reports that object as shown.
void Tell(QWidget& window, const QString& text) {
  QAccessibleAnnouncementEvent event(&window, text);
  QAccessible::updateAccessibility(&event);
}

#else

// Qt before 6.8 has no announcement. The nearest that a screen reader speaks unasked is a
// notification of the window that shows: an object named by the text, made on the window's
// first announcement and kept while the window lives, as the reader reads it after the event.
class NotificationAccessible : public QAccessibleInterface {
 public:
  explicit NotificationAccessible(QWidget* window) : window_(window) {}

  void SetText(const QString& text) { text_ = text; }

  bool isValid() const override { return !window_.isNull(); }
  // There is no QObject behind the notification, so Qt can find it only by the id it was
  // registered under.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    // The window is the parent, though the window's own interface does not list this object as a
    // child.
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> window_;
  QString text_;
};

constexpr const char* kNotificationProperty = "dayvaneNotification";

NotificationAccessible& NotificationOf(QWidget& window) {
  // A window without the property yields id 0, which leads to a new object below.
  const auto id = window.property(kNotificationProperty).value<QAccessible::Id>();
  // The cast relies on the property holding only ids stored by this function, which registers no
  // other type.
  if (QAccessibleInterface* made = id != 0 ? QAccessible::accessibleInterface(id) : nullptr)
    return *static_cast<NotificationAccessible*>(made);
  auto* notification = new NotificationAccessible(&window);
  // Registering hands the object to Qt's accessibility cache, which owns it from then on.
  window.setProperty(kNotificationProperty,
                     QVariant::fromValue(QAccessible::registerAccessibleInterface(notification)));
  return *notification;
}

void Tell(QWidget& window, const QString& text) {
  NotificationAccessible& notification = NotificationOf(window);
  // The text is set before the event, as a client may ask for the name as soon as it is told.
  notification.SetText(text);
  QAccessibleEvent event(&notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

#endif

}  // namespace

void Announce(QWidget& window, const std::string& text) {
  if (!QAccessible::isActive()) return;
  Tell(window, QString::fromStdString(text));
}

}  // namespace dayvane
