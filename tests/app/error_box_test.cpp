// Failures inside events: caught at the one guard, shown in a box once the event has unwound.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app_fixture.h"
#include "engine/failure.h"
#include "toolkit/event_guard.h"

namespace dayvane::testing {
namespace {

TEST(EventGuardTest, FailureIsReportedWithItsTextAndCounted) {
  RecordingReporter reporter;
  EventGuard guard(reporter);
  bool stepAfterFailureRan = false;
  guard.Run([&] {
    ThrowIntegerOverflow();
    stepAfterFailureRan = true;
  });
  EXPECT_FALSE(stepAfterFailureRan);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"Integer overflow"});
  EXPECT_EQ(guard.FailureCount(), 1u);
  guard.Run([] {});
  EXPECT_EQ(guard.FailureCount(), 1u);
}

struct ShownBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

TEST(MessageBoxReporterTest, ShowsACriticalBoxTitledDayvaneAfterTheEventUnwound) {
  MessageBoxReporter reporter;
  ShownBox shown;
  bool boxOpenDuringReport = true;
  reporter.Report("'abc' is not a valid floating point value");
  boxOpenDuringReport = QApplication::activeModalWidget() != nullptr;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
      box->accept();
    }
  });
  closer.start(20);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.text.isEmpty(); }, 5000));
  EXPECT_FALSE(boxOpenDuringReport);
  EXPECT_EQ(shown.title, "Dayvane");
  EXPECT_EQ(shown.text, "'abc' is not a valid floating point value");
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  EXPECT_EQ(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace
}  // namespace dayvane::testing
