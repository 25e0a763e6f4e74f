// SPDX-License-Identifier: GPL-3.0-or-later
// Failures inside events: caught at the one guard, shown in a box once the event has unwound.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app_fixture.h"
#include "engine/failure.h"
#include "modal_box_watchdog.h"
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

// What the failure box showed, and what a screen reader reads of its text.
struct ShownBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  int width = 0;
  QString readName;
};

// Waits for the failure box, takes what it shows and closes it.
ShownBox CloseTheShownBox() {
  ShownBox shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = {box->windowTitle(),           box->text(), box->icon(), box->standardButtons(),
               box->frameGeometry().width(), {}};
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        shown.readName = label->accessibleName();
      box->accept();
    }
  });
  closer.start(20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.text.isEmpty(); }, 5000)) << "no box showed";
  return shown;
}

TEST(MessageBoxReporterTest, ShowsACriticalBoxTitledDayvaneAfterTheEventUnwound) {
  const ExpectedModalBoxes expected;
  MessageBoxReporter reporter;
  reporter.Report("'abc' is not a valid floating point value");
  const bool boxOpenDuringReport = QApplication::activeModalWidget() != nullptr;
  const ShownBox shown = CloseTheShownBox();
  EXPECT_FALSE(boxOpenDuringReport);
  EXPECT_EQ(shown.title, "Dayvane");
  EXPECT_EQ(shown.text, "'abc' is not a valid floating point value");
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  EXPECT_EQ(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// A pasted text of any length gives a box within the screen whose line keeps both quotes and the
// sentence's end, while a screen reader reads the whole message.
TEST(MessageBoxReporterTest, ALongTextKeepsTheBoxWithinTheScreenAndIsReadWhole) {
  const ExpectedModalBoxes expected;
  MessageBoxReporter reporter;
  const std::string message =
      "'" + std::string(40000, '9') + "' is not a valid floating point value";
  reporter.Report(message);
  const ShownBox shown = CloseTheShownBox();
  ASSERT_FALSE(shown.text.isEmpty());
  EXPECT_LE(shown.width, QGuiApplication::primaryScreen()->availableGeometry().width());
  EXPECT_TRUE(shown.text.startsWith("'999")) << shown.text.left(40).toStdString();
  EXPECT_TRUE(shown.text.endsWith("999' is not a valid floating point value"))
      << shown.text.toStdString();
  EXPECT_TRUE(shown.text.contains(QChar(0x2026)));
  EXPECT_EQ(shown.readName.toStdString(), message);
}

// The box shows a NUL as it stands; a screen reader reads its symbol there, and the rest.
TEST(MessageBoxReporterTest, ANulIsShownAndReadWhole) {
  const ExpectedModalBoxes expected;
  MessageBoxReporter reporter;
  reporter.Report(std::string("'20\0 04' is not a valid floating point value", 44));
  const ShownBox shown = CloseTheShownBox();
  ASSERT_FALSE(shown.text.isEmpty());
  EXPECT_EQ(shown.text.toStdString(),
            std::string("'20\0 04' is not a valid floating point value", 44));
  EXPECT_EQ(shown.readName.toStdString(), "'20\u2400 04' is not a valid floating point value");
}

// A box nobody expected fails the test and is closed, so the test goes on instead of waiting.
TEST(ModalBoxWatchdogTest, UnexpectedBoxFailsTheTestAndIsClosed) {
  EXPECT_NONFATAL_FAILURE(
      {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Dayvane"),
                        QStringLiteral("Integer overflow"), QMessageBox::Ok);
        QTimer::singleShot(5000, &box, [&box] { box.done(-2); });  // the watchdog's backstop
        EXPECT_EQ(box.exec(), QDialog::Rejected);
      },
      "an unexpected modal box appeared: \"Integer overflow\"");
}

}  // namespace
}  // namespace dayvane::testing
