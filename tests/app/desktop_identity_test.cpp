// How the desktop knows the program: its names and icon, and the main window as the owner that
// the two small windows stay with.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QIcon>
#include <QImage>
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

TEST(DesktopIdentity, WindowIconHasEveryBuiltInSize) {
  SetDesktopIdentity();
  std::vector<QSize> sizes;
  for (const QSize& size : QApplication::windowIcon().availableSizes()) sizes.push_back(size);
  const std::vector<QSize> expected{{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                    {48, 48}, {64, 64}, {128, 128}, {256, 256}};
  EXPECT_EQ(sizes, expected);
  // Each size is a real picture read from the built-in resource, not an empty entry.
  for (const QSize& size : expected) {
    const QImage picture = QApplication::windowIcon().pixmap(size).toImage();
    EXPECT_EQ(picture.size(), size);
    EXPECT_NE(picture.pixelColor(size.width() / 2, size.height() / 2).alpha(), 0) << size.width();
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
