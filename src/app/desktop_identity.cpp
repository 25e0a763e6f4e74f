// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_identity.h"

#include <utility>
#include <vector>

#include <QApplication>
#include <QString>

#include "toolkit/file_icon.h"

namespace dayvane {

namespace {
// The sizes drawn from packaging/dayvane.svg, as src/app/CMakeLists.txt lists them. The icon
// lists all but the largest, built in as their raw pixels: window managers draw a window's icon
// in task bars and switchers at 16 to 96 pixels, and docks and launchers take the desktop entry's
// icon from the theme, where every size is installed. The largest picture, at 256 pixels a
// quarter of a megabyte of pixels that X11 would otherwise be handed with every window, stays a
// PNG and still serves the sizes above the others, as a 128-pixel icon at scale 2 asks for.
constexpr int kListedIconSizes[] = {DAYVANE_LISTED_ICON_SIZES};
constexpr int kLargestIconSize = DAYVANE_LARGEST_ICON_SIZE;
}  // namespace

QIcon ProgramIcon() {
  std::vector<IconFile> files;
  for (const int size : kListedIconSizes)
    files.push_back({size, QStringLiteral(":/icons/dayvane-%1.pixels").arg(size)});
  files.push_back(
      {kLargestIconSize, QStringLiteral(":/icons/dayvane-%1.png").arg(kLargestIconSize), false});
  return FileIcon(std::move(files));
}

void SetDesktopIdentity() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kDesktopName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopName));
  QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace dayvane
