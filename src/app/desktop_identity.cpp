#include "app/desktop_identity.h"

#include <utility>
#include <vector>

#include <QApplication>
#include <QString>

#include "toolkit/file_icon.h"

namespace dayvane {

namespace {
// The sizes drawn from packaging/dayvane.svg (see packaging/icons/README.md), built in as their
// raw pixels.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
}  // namespace

QIcon ProgramIcon() {
  std::vector<IconFile> files;
  for (const int size : kIconSizes)
    files.push_back({size, QStringLiteral(":/icons/dayvane-%1.pixels").arg(size)});
  return FileIcon(std::move(files));
}

void SetDesktopIdentity() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kDesktopName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopName));
  QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace dayvane
