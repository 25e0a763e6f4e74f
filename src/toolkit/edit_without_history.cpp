// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/edit_without_history.h"

#include <QLineEdit>

namespace dayvane {

namespace {

// Where the cursor stands and where a selection began; the same place without a selection.
struct Caret {
  int cursor;
  int anchor;
};

Caret CaretOf(const QLineEdit& box) {
  const int cursor = box.cursorPosition();
  if (!box.hasSelectedText()) return {cursor, cursor};
  const int start = box.selectionStart();
  return {cursor, cursor == start ? start + box.selectionLength() : start};
}

void Place(QLineEdit& box, Caret caret) {
  if (caret.anchor == caret.cursor)
    box.setCursorPosition(caret.cursor);
  else
    box.setSelection(caret.anchor, caret.cursor - caret.anchor);
}

}  // namespace

bool EditWithoutHistory(QLineEdit& box, const std::function<void(QLineEdit& copy)>& edit) {
  QLineEdit copy;
  copy.setMaxLength(box.maxLength());
  copy.setReadOnly(box.isReadOnly());
  copy.setText(box.text());
  Place(copy, CaretOf(box));
  edit(copy);
  // The copy's history tells whether the edit edited, even where it gave the same text again.
  if (!copy.isUndoAvailable()) return false;
  box.setText(copy.text());
  Place(box, CaretOf(copy));
  return true;
}

void EmptyUndoHistory(QLineEdit& box) {
  const Caret caret = CaretOf(box);
  // The same text again: Qt empties the history, and tells of no change.
  box.setText(box.text());
  Place(box, caret);
}

}  // namespace dayvane
