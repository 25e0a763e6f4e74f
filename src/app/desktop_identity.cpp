#include "app/desktop_identity.h"

#include <QApplication>
#include <QString>

namespace dayvane {

namespace {
// The sizes drawn from packaging/dayvane.svg (see packaging/icons/README.md).
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : kIconSizes)
    icon.addFile(QStringLiteral(":/icons/dayvane-%1.png").arg(size), QSize(size, size));
  return icon;
}

void SetDesktopIdentity() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kDesktopName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopName));
  QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace dayvane
