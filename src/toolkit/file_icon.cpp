// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/file_icon.h"

#include <algorithm>
#include <map>
#include <utility>

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

namespace dayvane {

namespace {

// Serves every request from the picture that Nearest chooses, scaled down where needed. Pictures
// are loaded on first use and kept by size, so repeated painting reads no file again.
class FileIconEngine : public QIconEngine {
 public:
  explicit FileIconEngine(std::vector<IconFile> files) : files_(std::move(files)) {
    // Nearest relies on this ascending order: its first match is the smallest that fits, and the
    // last entry is the largest.
    std::sort(files_.begin(), files_.end(),
              [](const IconFile& a, const IconFile& b) { return a.size < b.size; });
  }

  // The copy takes along the pictures already read; QPixmap shares its data, so this costs little.
  QIconEngine* clone() const override { return new FileIconEngine(*this); }
  QString key() const override { return QStringLiteral("DayvaneFileIcon"); }
  bool isNull() override { return files_.empty(); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const IconFile& file : files_)
      if (file.listed) sizes.append(QSize(file.size, file.size));
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    // Nearest must not be called without files, since it would take the last element of an empty
    // vector.
    if (files_.empty() || size.isEmpty()) return {};
    // The result exceeds neither the picture nor the shorter side asked for. With pictures of 16
    // and 32, a request for 24 by 20 picks the 32 and gives 20; a request for 64 by 64 gives 32,
    // never enlarged.
    const int side = std::min(Nearest(size).size, std::min(size.width(), size.height()));
    return {side, side};
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QSize actual = actualSize(size, QIcon::Normal, QIcon::Off);
    if (actual.isEmpty()) return {};
    const QPixmap& picture = Read(Nearest(size));
    if (picture.isNull() || picture.size() == actual) return picture;
    return picture.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPixmap picture = pixmap(rect.size(), mode, state);
    if (picture.isNull()) return;
    QRect place(QPoint(0, 0), picture.size());
    // A picture smaller than the rectangle is centred in it, not stretched.
    place.moveCenter(rect.center());
    painter->drawPixmap(place, picture);
  }

 private:
  // The smallest picture at least as large as the size asked for, or else the largest.
  const IconFile& Nearest(const QSize& size) const {
    const int side = std::max(size.width(), size.height());
    for (const IconFile& file : files_)
      if (file.size >= side) return file;
    return files_.back();
  }

  const QPixmap& Read(const IconFile& file) {
    auto read = read_.find(file.size);
    // A picture that could not be read is kept as a null pixmap, so a failed read is not tried
    // again. References into a std::map stay valid when later sizes are added.
    if (read == read_.end())
      read = read_.emplace(file.size, QPixmap::fromImage(Picture(file))).first;
    return read->second;
  }

  // The format of a PNG file is named, so that no image plugin is loaded to guess it. Raw pixels
  // must fill the square exactly and lie uncompressed in the resources, which last as long as
  // the program.
  static QImage Picture(const IconFile& file) {
    if (!file.path.endsWith(QStringLiteral(".pixels"))) return QImage(file.path, "PNG");
    const QResource pixels(file.path);
    // Four bytes a pixel: a picture of size 16 has rows of 64 bytes and must hold exactly 1024.
    const qsizetype rowBytes = qsizetype{file.size} * 4;
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != rowBytes * file.size)
      return {};
    return QImage(pixels.data(), file.size, file.size, rowBytes,
                  QImage::Format_ARGB32_Premultiplied);
  }

  std::vector<IconFile> files_;
  std::map<int, QPixmap> read_;
};

}  // namespace

QIcon FileIcon(std::vector<IconFile> files) {
  return QIcon(new FileIconEngine(std::move(files)));
}

}  // namespace dayvane
