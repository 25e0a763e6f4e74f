// SPDX-License-Identifier: GPL-3.0-or-later
// The year box's undo history keeps short edits and no long text: an edit that inserts or
// removes a long text never enters it, whichever way it comes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "app/kalendar.h"
#include "app_fixture.h"

namespace dayvane::testing {
namespace {

const std::string kLong(5000, '7');

// Runs the entry of the box's context menu that reads `entry` (in Qt's English).
void ChooseFromTheMenu(EditBox& box, const char* entry) {
  QContextMenuEvent click(QContextMenuEvent::Mouse, box.rect().center(),
                          box.mapToGlobal(box.rect().center()));
  QApplication::sendEvent(&box, &click);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  for (QAction* action : menu->actions())
    if (action->text().section(u'\t', 0, 0) == QLineEdit::tr(entry)) action->trigger();
  menu->close();
}

void DropAtTheStart(EditBox& box, const std::string& text) {
  QMimeData data;
  data.setText(QString::fromStdString(text));
  const QPoint at(1, box.height() / 2);
  // A drag enters first, which makes the box the drop's target.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &drop);
}

struct LongEditCase {
  const char* name;
  std::string text;       // the box's text, all of it selected
  std::string clipboard;  // also what is dropped
  std::function<void(EditBox&, const std::string&)> edit;
  std::string expected;
  friend void PrintTo(const LongEditCase& c, std::ostream* out) { *out << c.name; }
};

class EditBoxHistoryTest : public ProgramTest {
 protected:
  void SetUp() override {
    Start();
    Main().Edit1->setFocus(Qt::TabFocusReason);  // the whole text selected
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Main().Edit1, key, modifiers);
    QApplication::processEvents();
  }
  void Paste(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    Key(Qt::Key_V, Qt::ControlModifier);
  }
  std::string Text() { return Main().Edit1->Text(); }
};

class LongEditTest : public EditBoxHistoryTest,
                     public ::testing::WithParamInterface<LongEditCase> {};

// Qt keeps no record of the edit even for the moment before the box could empty its history.
TEST_P(LongEditTest, LeavesNoHistory) {
  const LongEditCase& c = GetParam();
  EditBox& box = *Main().Edit1;
  box.SetText(c.text);
  box.selectAll();
  QApplication::clipboard()->setText(QString::fromStdString(c.clipboard));
  c.edit(box, c.clipboard);
  EXPECT_FALSE(box.isUndoAvailable());
  EXPECT_EQ(box.Text(), c.expected);
}

const auto kKey = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return
      [key, modifiers](EditBox& box, const std::string&) { QTest::keyClick(&box, key, modifiers); };
};
const auto kMenu = [](const char* entry) {
  return [entry](EditBox& box, const std::string&) { ChooseFromTheMenu(box, entry); };
};

INSTANTIATE_TEST_SUITE_P(
    Edits, LongEditTest,
    ::testing::Values(
        LongEditCase{"CtrlVOfALongText", "2004", kLong, kKey(Qt::Key_V, Qt::ControlModifier),
                     kLong},
        LongEditCase{"CtrlVOfTheSameLongTextOverItself", kLong, kLong,
                     kKey(Qt::Key_V, Qt::ControlModifier), kLong},
        LongEditCase{"ShiftInsertOfALongText", "2004", kLong,
                     kKey(Qt::Key_Insert, Qt::ShiftModifier), kLong},
        LongEditCase{"TypingOverALongText", kLong, "", kKey(Qt::Key_2), "2"},
        LongEditCase{"BackspaceOnALongText", kLong, "", kKey(Qt::Key_Backspace), ""},
        LongEditCase{"CtrlXOfALongText", kLong, "", kKey(Qt::Key_X, Qt::ControlModifier), ""},
        LongEditCase{"MenuPasteOfALongText", "2004", kLong, kMenu("&Paste"), kLong},
        LongEditCase{"MenuCutOfALongText", kLong, "", kMenu("Cu&t"), ""},
        LongEditCase{"MenuDeleteOfALongText", kLong, "", kMenu("Delete"), ""},
        LongEditCase{"DropOfALongText", "2004", kLong,
                     [](EditBox& box, const std::string& text) { DropAtTheStart(box, text); },
                     kLong + "2004"}),
    [](const ::testing::TestParamInfo<LongEditCase>& info) { return info.param.name; });

TEST_F(EditBoxHistoryTest, ShortEditsAreUndone) {
  Paste("1999");
  QTest::keyClicks(Main().Edit1, "0");
  EXPECT_EQ(Text(), "19990");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), "1999");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), "2004");
}

// The menu in Russian finds its Paste as well.
TEST_F(EditBoxHistoryTest, TheRussianMenusPasteLeavesNoHistory) {
  Click(*Main().Image1);
  Main().Edit1->selectAll();
  QApplication::clipboard()->setText(QString::fromStdString(kLong));
  const QString paste = QLineEdit::tr("&Paste");
  ASSERT_NE(paste, "&Paste");
  QContextMenuEvent click(QContextMenuEvent::Mouse, Main().Edit1->rect().center(),
                          Main().Edit1->mapToGlobal(Main().Edit1->rect().center()));
  QApplication::sendEvent(Main().Edit1, &click);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  for (QAction* action : menu->actions())
    if (action->text().section(u'\t', 0, 0) == paste) action->trigger();
  menu->close();
  EXPECT_EQ(Text(), kLong);
  EXPECT_FALSE(Main().Edit1->isUndoAvailable());
}

// A long text pasted over the box's text six times, then a year typed over it: nothing of the
// long texts is kept to be brought back.
TEST_F(EditBoxHistoryTest, NoLongTextIsKeptToBeUndone) {
  for (const char digit : std::string("123456")) {
    Main().Edit1->selectAll();
    Paste(std::string(100000, digit));
    EXPECT_FALSE(Main().Edit1->isUndoAvailable()) << digit;
  }
  EXPECT_EQ(Text(), std::string(100000, '6'));
  Main().Edit1->selectAll();
  QTest::keyClicks(Main().Edit1, "2004");
  QApplication::processEvents();
  EXPECT_EQ(Text(), "2004");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), "2004");
  EXPECT_FALSE(Main().Edit1->isUndoAvailable());
}

// An edit in a long text leaves the cursor and the selection where Qt puts them.
TEST_F(EditBoxHistoryTest, ACursorAndASelectionInALongTextStay) {
  Paste(std::string(5000, '7'));
  Main().Edit1->setCursorPosition(10);
  QTest::keyClicks(Main().Edit1, "1");
  EXPECT_EQ(Main().Edit1->cursorPosition(), 11);
  Main().Edit1->setSelection(20, -5);  // from 20 back to 15, the cursor at 15
  QTest::keyClick(Main().Edit1, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Main().Edit1->selectionStart(), 16);
  EXPECT_EQ(Main().Edit1->selectionLength(), 4);
  QTest::keyClicks(Main().Edit1, "2");
  EXPECT_EQ(Main().Edit1->cursorPosition(), 17);
  EXPECT_EQ(Text().substr(9, 3), "717");
  EXPECT_EQ(Text().substr(15, 3), "727");
  EXPECT_EQ(Text().size(), 4998u);
  EXPECT_FALSE(Main().Edit1->isUndoAvailable());
}

}  // namespace
}  // namespace dayvane::testing
