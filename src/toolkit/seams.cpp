// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/seams.h"

#include <QDateTime>
#include <QMessageBox>
#include <QTimer>

namespace dayvane {

LocalDateTime SystemClock::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

void MessageBoxReporter::Report(const std::string& message) {
  const QString text = QString::fromStdString(message);
  QTimer::singleShot(0, [text] {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Dayvane"), text, QMessageBox::Ok);
    // The message holds the offending text character for character, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
  });
}

}  // namespace dayvane
