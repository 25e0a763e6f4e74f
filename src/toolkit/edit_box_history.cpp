// SPDX-License-Identifier: GPL-3.0-or-later
// The edit box's undo history keeps no long text: an edit of a long text, or one that inserts a
// long text, runs without it, and anything else that brings in a long text empties it.
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include "toolkit/edit_box.h"
#include "toolkit/edit_without_history.h"

namespace dayvane {

namespace {
// The longest text whose edits the undo history keeps. Qt keeps a record of some 20 bytes for
// each character typed, pasted or removed: six pastes of a megabyte would hold a few hundred
// megabytes for as long as the box lives, and Ctrl+Z would bring each back.
constexpr qsizetype kLongestTextUndone = 1000;

bool IsLong(const QString& text) {
  return text.size() > kLongestTextUndone;
}
}  // namespace

void EditBox::Edit(const std::function<void(QLineEdit&)>& edit, const QString& inserted) {
  if (IsLong(text()) || IsLong(inserted))
    EditWithoutHistory(*this, edit);
  else
    edit(*this);
}

bool EditBox::EditedLongText(const QKeyEvent& event) {
  const bool pastes = event.matches(QKeySequence::Paste);
  if (!IsLong(text()) && !(pastes && IsLong(QGuiApplication::clipboard()->text()))) return false;
  QKeyEvent again(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                  event.nativeVirtualKey(), event.nativeModifiers(), event.text(),
                  event.isAutoRepeat(), static_cast<quint16>(event.count()));
  // A key that moves the cursor changes no text: Qt then takes it as usual.
  return EditWithoutHistory(*this,
                            [&again](QLineEdit& copy) { QApplication::sendEvent(&copy, &again); });
}

// Qt's own menu, as Qt opens it, with its Paste, Cut and Delete, told by their texts, on the road
// of the keys.
void EditBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    const QString entry = action->text().section(u'\t', 0, 0);
    std::function<void(QLineEdit&)> edit;
    bool pastes = false;
    if (entry == QLineEdit::tr("&Paste")) {
      edit = [](QLineEdit& box) { box.paste(); };
      pastes = true;
    } else if (entry == QLineEdit::tr("Cu&t")) {
      edit = [](QLineEdit& box) { box.cut(); };
    } else if (entry == QLineEdit::tr("Delete")) {
      edit = [](QLineEdit& box) { box.del(); };
    } else {
      continue;
    }
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, [this, edit, pastes] {
      Edit(edit, pastes ? QGuiApplication::clipboard()->text() : QString());
    });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// The middle button pastes the selection of the window system where it has one.
void EditBox::mouseReleaseEvent(QMouseEvent* event) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QString selection = clipboard->supportsSelection() && event->button() == Qt::MiddleButton
                                ? clipboard->text(QClipboard::Selection)
                                : QString();
  if (isReadOnly() || !(IsLong(selection) || (!selection.isNull() && IsLong(text())))) {
    Control::mouseReleaseEvent(event);
    return;
  }
  if (!events_.PassReleaseOn(*event)) return;
  event->accept();
  EditWithoutHistory(*this, [&selection](QLineEdit& copy) {
    copy.deselect();
    copy.insert(selection);
  });
}

// A text dropped from elsewhere goes in where it was dropped; a drag within the box is Qt's.
void EditBox::dropEvent(QDropEvent* event) {
  const QString dropped = event->mimeData()->text();
  if (event->source() == this || isReadOnly() || dropped.isNull() ||
      !(IsLong(dropped) || IsLong(text()))) {
    QLineEdit::dropEvent(event);
    return;
  }
  const int at = cursorPositionAt(event->position().toPoint());
  event->acceptProposedAction();
  EditWithoutHistory(*this, [at, &dropped](QLineEdit& copy) {
    copy.setCursorPosition(at);
    copy.insert(dropped);
  });
  // The drop's own cursor goes, as when a drag leaves the box.
  QDragLeaveEvent leave;
  QLineEdit::dragLeaveEvent(&leave);
}

void EditBox::ForgetHistoryOfLongText(const QString& text) {
  const bool holdsLongText = std::max(length_, text.size()) > kLongestTextUndone;
  length_ = text.size();
  // Once the change that Qt is recording has been recorded.
  if (holdsLongText) QMetaObject::invokeMethod(this, &EditBox::ForgetHistory, Qt::QueuedConnection);
}

void EditBox::ForgetHistory() {
  if (isUndoAvailable() || isRedoAvailable()) EmptyUndoHistory(*this);
}

}  // namespace dayvane
