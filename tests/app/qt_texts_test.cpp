// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that Qt itself supplies follow the flags, as the windows' own texts do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app/kalendar.h"
#include "app/year.h"
#include "app_fixture.h"
#include "modal_box_watchdog.h"

namespace dayvane::testing {
namespace {

// What Qt's own Russian translation (qt6-translations-l10n) makes of a text; empty without it.
std::string QtRussian(const char* context, const char* text) {
  QTranslator russian;
  if (!russian.load(QStringLiteral("qtbase_ru"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return {};
  return russian.translate(context, text).toStdString();
}

// The texts of an edit box's context menu, in Qt's English.
const std::vector<const char*> kEditMenu{"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                         "&Paste", "Delete", "Select All"};

std::vector<std::string> Russian(const std::vector<const char*>& texts) {
  std::vector<std::string> russian;
  for (const char* text : texts) russian.push_back(QtRussian("QLineEdit", text));
  return russian;
}

// Opens the box's context menu as a right click does and reads its entries without their keys.
std::vector<std::string> ContextMenu(QWidget& box) {
  QContextMenuEvent click(QContextMenuEvent::Mouse, box.rect().center(),
                          box.mapToGlobal(box.rect().center()));
  QApplication::sendEvent(&box, &click);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return {"(no menu)"};
  std::vector<std::string> entries;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator())
      entries.push_back(action->text().section(u'\t', 0, 0).toStdString());
  menu->close();
  return entries;
}

class QtTextsTest : public ProgramTest {};

TEST_F(QtTextsTest, BothYearBoxesContextMenusFollowTheFlags) {
  const std::vector<std::string> russian = Russian(kEditMenu);
  ASSERT_FALSE(russian.front().empty()) << "Qt's translations (qt6-translations-l10n) are missing";
  const std::vector<std::string> english(kEditMenu.begin(), kEditMenu.end());
  ASSERT_NE(russian, english);
  Start();
  const auto expectMenus = [this](const std::vector<std::string>& entries) {
    EXPECT_EQ(ContextMenu(*Main().Edit1), entries) << "the year box";
    EXPECT_EQ(ContextMenu(*Keypad().Edit1), entries) << "the keypad's box";
  };
  expectMenus(english);
  Click(*Main().Image1);
  expectMenus(russian);
  Click(*Main().Image2);
  expectMenus(english);
}

// The failure box's button is Qt's; its title and its message are the program's and stay.
TEST_F(QtTextsTest, TheFailureBoxInRussianKeepsItsTitleAndMessage) {
  Start();
  Click(*Main().Image1);
  const ExpectedModalBoxes expected;
  MessageBoxReporter reporter;
  reporter.Report("'abc' is not a valid floating point value");
  QString title;
  QString text;
  QString button;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      text = box->text();
      button = box->button(QMessageBox::Ok)->text();
      box->accept();
    }
  });
  closer.start(20);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, 5000));
  EXPECT_EQ(title.toStdString(), "Dayvane");
  EXPECT_EQ(text.toStdString(), "'abc' is not a valid floating point value");
  EXPECT_EQ(button.toStdString(), QtRussian("QPlatformTheme", "OK"));
}

}  // namespace
}  // namespace dayvane::testing
