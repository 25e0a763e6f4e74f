// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the pixels of a PNG picture as the window icon holds them in memory, so that
// the program can show them without decoding: premultiplied ARGB32, row by row, in this machine's
// byte order, nothing else.
//
//   dayvane_icon_pixels PICTURE.png OUTPUT
#include <cstdio>

#include <QFile>
#include <QImage>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PICTURE.png OUTPUT\n", argv[0]);
    return 2;
  }
  const QImage picture = QImage(QString::fromLocal8Bit(argv[1]), "PNG")
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  QFile output(QString::fromLocal8Bit(argv[2]));
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  const qsizetype rowBytes = qsizetype{picture.width()} * 4;
  for (int y = 0; y < picture.height(); ++y) {
    if (output.write(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes) !=
        rowBytes) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
      return 1;
    }
  }
  return 0;
}
