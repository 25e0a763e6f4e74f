// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/edit_box_accessible.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>

#include "toolkit/accessible_text.h"
#include "toolkit/edit_box.h"

namespace dayvane {

namespace {

// Presents one edit box to assistive technology as an editable text. It keeps no copy of the text,
// cursor or selection: each answer is read from the box when asked, and each change goes straight
// to the box. Texts handed out pass through WholeForTheBus, which keeps offsets the same as in the
// box.
class EditBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit EditBoxAccessible(EditBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // With several bases, each interface sits at its own address within the object. The result
    // travels as void*, so the cast must pick the right base here; returning plain `this` would
    // make the caller use the wrong function table.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    // The value is the box's content; the name, description and other kinds come from Qt.
    return kind == QAccessible::Value ? WholeForTheBus(Box().text())
                                      : QAccessibleWidget::text(kind);
  }
  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind == QAccessible::Value) Box().setText(text);
  }
  // A label anywhere in the window whose buddy the box is labels it; Qt 6.4 and 6.8 look only
  // among the box's siblings, and a later Qt that finds the label itself does not list it twice.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    // Qt's own findings come first, so that the search below adds only what is absent from them.
    auto found = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) == 0) return found;
    const auto listed = [&found](QAccessibleInterface* labelling) {
      // Comparing pointers is enough, because Qt keeps one interface for each object and returns
      // it on every query.
      return std::any_of(found.cbegin(), found.cend(), [labelling](const auto& relation) {
        return relation.first == labelling && (relation.second & QAccessible::Label) != 0;
      });
    };
    // Searches from the window down, so a label inside another panel is found. Labels with the
    // same parent as the box are skipped, as Qt reports those itself.
    for (QLabel* label : Box().window()->findChildren<QLabel*>())
      if (label->buddy() == &Box() && label->parentWidget() != Box().parentWidget())
        if (QAccessibleInterface* labelling = QAccessible::queryAccessibleInterface(label))
          if (!listed(labelling)) found.append({labelling, QAccessible::Label});
    return found;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Box().isReadOnly();
    state.readOnly = Box().isReadOnly();
    state.selectableText = true;
    return state;
  }

  // The text.
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // A line edit has one selection at most, so index 0 is the only valid one; anything else reads
    // as the empty range 0 to 0.
    if (index != 0 || !Box().hasSelectedText()) return;
    *startOffset = Box().selectionStart();
    *endOffset = Box().selectionEnd();
  }
  int selectionCount() const override { return Box().hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    // There is no second selection to add, so the new range replaces the current one.
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int index) override {
    if (index == 0) Box().deselect();
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    // The interface gives an end offset, Qt's line edit wants a length: 2 to 5 becomes start 2,
    // length 3.
    if (index == 0) Box().setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Box().cursorPosition(); }
  void setCursorPosition(int position) override { Box().setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    // The end offset is exclusive: 2 to 5 of "123456" gives "345".
    return WholeForTheBus(Box().text().mid(startOffset, endOffset - startOffset));
  }
  int characterCount() const override { return static_cast<int>(Box().text().size()); }
  QRect characterRect(int offset) const override {
    const QString text = Box().text();
    // The position after the last character is a valid cursor position but has no character, so it
    // gets an empty rectangle.
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics(Box().font());
    const QRect area = Box().contentsRect();
    // The left edge is the width of all the text before the character: for offset 2 of "2024", the
    // width of "20". The height is that of the box's contents, not of the glyph.
    const int x = area.left() + metrics.horizontalAdvance(text.left(offset));
    const QRect inBox(x, area.top(), metrics.horizontalAdvance(text.at(offset)), area.height());
    return {Box().mapToGlobal(inBox.topLeft()), inBox.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Box().cursorPositionAt(Box().mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes, over a range that spans the whole text: a client learns in one call that the
    // formatting does not change.
    return {};
  }

  // The editable text.
  void deleteText(int startOffset, int endOffset) override {
    // The edited copy replaces the whole text. Deleting 1 to 3 from "2024" removes two characters
    // and leaves "24". Setting a text this way also clears Qt's undo history and puts the cursor
    // at the end, as it does for the two methods below.
    Box().setText(Box().text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override {
    // The new text goes in before the character at the offset: "02" at 1 in "24" gives "2024".
    Box().setText(Box().text().insert(offset, text));
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Box().setText(Box().text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  // The cast needs no check because the constructor takes nothing but an EditBox.
  EditBox& Box() const { return *static_cast<EditBox*>(widget()); }
};

// Qt offers every object to its factories in turn; null passes it on to the next. The cast
// decides, not the class name, so a class derived from EditBox is accepted too. Qt owns the
// interface returned.
QAccessibleInterface* EditBoxAccessibleFactory(const QString&, QObject* object) {
  if (auto* box = dynamic_cast<EditBox*>(object)) return new EditBoxAccessible(box);
  return nullptr;
}

}  // namespace

void InstallEditBoxAccessibleFactory() {
  QAccessible::installFactory(EditBoxAccessibleFactory);
}

void RenewEditBoxAccessible(EditBox& box) {
  // With no client active there is no one holding an old object, and the query below would make an
  // interface only to delete it.
  if (!QAccessible::isActive()) return;
  // Deleting takes the interface out of Qt's cache; the next query for the box goes through the
  // factory again and yields a new object, to which the new name belongs from the start.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&box))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace dayvane
