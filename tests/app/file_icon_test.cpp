// SPDX-License-Identifier: GPL-3.0-or-later
// An icon read from files of known sizes: nothing is read until a picture is asked for, and each
// size asked for gets a picture of that size.
#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "toolkit/file_icon.h"

namespace dayvane::testing {
namespace {

class FileIconTest : public ::testing::Test {
 protected:
  QString PathOf(int size) const {
    return folder_.filePath(QStringLiteral("icon-%1.png").arg(size));
  }
  // A square of one colour, so that the file a picture came from can be told.
  void Write(int size, QColor color) const {
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(color);
    ASSERT_TRUE(picture.save(PathOf(size), "PNG"));
  }
  QIcon Icon() const { return FileIcon({{32, PathOf(32)}, {16, PathOf(16)}}); }

  QTemporaryDir folder_;
};

TEST_F(FileIconTest, AFileIsReadOnlyWhenItsPictureIsFirstAskedFor) {
  const QIcon icon = Icon();  // before its files exist
  Write(16, Qt::red);
  Write(32, Qt::blue);
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
  const QImage small = icon.pixmap(QSize(16, 16)).toImage();
  ASSERT_EQ(small.size(), QSize(16, 16));
  EXPECT_EQ(small.pixelColor(8, 8), QColor(Qt::red));
  // Read once: a file changed later is not read again.
  Write(16, Qt::green);
  EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), QColor(Qt::red));
}

struct SizeCase {
  const char* name;
  QSize asked;
  QSize given;
  QColor from;  // red: the 16-pixel file, blue: the 32-pixel file
  friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }
};

class FileIconSizeTest : public FileIconTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FileIconSizeTest, EachSizeIsDrawnFromTheNearestLargerFile) {
  const SizeCase& c = GetParam();
  Write(16, Qt::red);
  Write(32, Qt::blue);
  const QIcon icon = Icon();
  EXPECT_EQ(icon.actualSize(c.asked), c.given);
  const QImage picture = icon.pixmap(c.asked).toImage();
  ASSERT_EQ(picture.size(), c.given);
  EXPECT_EQ(picture.pixelColor(c.given.width() / 2, c.given.height() / 2), c.from);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FileIconSizeTest,
    ::testing::Values(SizeCase{"ExactSmall", {16, 16}, {16, 16}, Qt::red},
                      SizeCase{"BetweenFromTheLarger", {24, 24}, {24, 24}, Qt::blue},
                      SizeCase{"BelowTheSmallest", {8, 8}, {8, 8}, Qt::red},
                      SizeCase{"AboveTheLargestStaysAtIt", {64, 64}, {32, 32}, Qt::blue},
                      SizeCase{"OblongFitsItsShorterSide", {32, 20}, {20, 20}, Qt::blue}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST_F(FileIconTest, AnUnlistedPictureServesTheSizesNearItWithoutBeingListed) {
  Write(16, Qt::red);
  Write(32, Qt::blue);
  const QIcon icon = FileIcon({{16, PathOf(16)}, {32, PathOf(32), false}});
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}}));
  const QImage picture = icon.pixmap(QSize(32, 32)).toImage();
  ASSERT_EQ(picture.size(), QSize(32, 32));
  EXPECT_EQ(picture.pixelColor(16, 16), QColor(Qt::blue));
}

TEST_F(FileIconTest, AMissingFileGivesNoPicture) {
  const QIcon icon = Icon();
  EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
  EXPECT_FALSE(icon.isNull());
  EXPECT_TRUE(FileIcon({}).isNull());
}

}  // namespace
}  // namespace dayvane::testing
