// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop knows the program: its names and icon, and the main window as the owner that
// the two small windows stay with.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QTest>
#include <QWindow>

#include "app/desktop_identity.h"
#include "app_fixture.h"

namespace dayvane::testing {
namespace {

TEST(DesktopIdentity, NamesTheProgramAndItsDesktopEntryDayvane) {
  SetDesktopIdentity();
  EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "dayvane");
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "dayvane");
}

TEST(DesktopIdentity, WindowIconListsTheSizesThatWindowManagersDraw) {
  SetDesktopIdentity();
  std::vector<QSize> sizes;
  for (const QSize& size : QApplication::windowIcon().availableSizes()) sizes.push_back(size);
  const std::vector<QSize> expected{{16, 16}, {22, 22}, {24, 24},  {32, 32},
                                    {48, 48}, {64, 64}, {128, 128}};
  EXPECT_EQ(sizes, expected);
}

// Every built-in picture, the unlisted 256 too, shows exactly the pixels of its packaged PNG as
// a picture read from that file would.
TEST(DesktopIdentity, WindowIconPicturesAreThePackagedPictures) {
  SetDesktopIdentity();
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(side);
    const QString packaged = QString::fromUtf8(DAYVANE_PACKAGED_ICONS "/dayvane-%1.png").arg(side);
    const QImage expected = QPixmap::fromImage(QImage(packaged, "PNG")).toImage();
    ASSERT_EQ(expected.size(), QSize(side, side));
    const QImage picture = QApplication::windowIcon().pixmap(QSize(side, side)).toImage();
    ASSERT_EQ(picture.size(), QSize(side, side));
    EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32),
              expected.convertToFormat(QImage::Format_ARGB32));
  }
}

using OwnerTest = ProgramTest;

TEST_F(OwnerTest, EveryWindowShowsTheProgramIcon) {
  SetDesktopIdentity();
  Start();
  for (Form* window : std::vector<Form*>{&Main(), &Information(), &Keypad()}) {
    SCOPED_TRACE(window->Caption());
    EXPECT_EQ(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
  }
}

TEST_F(OwnerTest, MainWindowHasNoOwner) {
  Start();
  EXPECT_EQ(Main().parentWidget(), nullptr);
  EXPECT_EQ(Main().windowHandle()->transientParent(), nullptr);
}

TEST_F(OwnerTest, SmallWindowsAreWindowsOfTheirOwnStayingWithTheMainWindow) {
  Start();
  for (Form* window : std::vector<Form*>{&Information(), &Keypad()}) {
    SCOPED_TRACE(window->Caption());
    window->ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), &Main());
    EXPECT_EQ(window->windowHandle()->transientParent(), Main().windowHandle());
    // Still at its designed place: the owner does not move it.
    EXPECT_EQ(window->pos(), window == &Keypad() ? QPoint(547, 190) : QPoint(388, 176));
  }
}

}  // namespace
}  // namespace dayvane::testing
