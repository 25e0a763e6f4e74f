// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/seams.h"

#include <algorithm>

#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "toolkit/failure_box_text.h"

namespace dayvane {

LocalDateTime SystemClock::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

namespace {
constexpr int kLeastLineWidth = 240;
constexpr int kMostLineWidth = 500;

// The widest line of a box: half the screen, so that the box with its icon and margins always
// fits on the screen. The box may still wrap the sentence after the closing quote.
int LineWidthLimit() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 1024;
  return std::max(kLeastLineWidth, std::min(screenWidth / 2, kMostLineWidth));
}
}  // namespace

void MessageBoxReporter::Report(const std::string& message) {
  QTimer::singleShot(0, [message] {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Dayvane"), QString(), QMessageBox::Ok);
    // The message holds the offending text character for character, never read as markup.
    box.setTextFormat(Qt::PlainText);
    auto* line = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const FailureBoxText text = FailureBoxTextOf(
        message, QFontMetrics(line != nullptr ? line->font() : box.font()), LineWidthLimit());
    box.setText(text.shown);
    // A shortened line is still read whole.
    if (line != nullptr && text.shown != text.whole) line->setAccessibleName(text.whole);
    box.exec();
  });
}

}  // namespace dayvane
