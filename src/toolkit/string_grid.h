#pragma once

#include <optional>
#include <string>

#include <QTableWidget>

#include "toolkit/control.h"
#include "toolkit/placement.h"

namespace dayvane {

struct GridCell {
  int column;
  int row;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct GridLayout {
  int columns;
  int rows;
  int cellWidth;  // without the 1-pixel grid line that follows each cell
  int cellHeight;
  int fixedColumns;
};

// A table of text cells read and written by (column, row), with fixed leading columns drawn like
// a header, a highlight that the program sets, and no scroll bars. A press first takes the focus,
// then (left button, non-fixed cell) moves the highlight to the pressed cell, then reports the
// pixel position. The cells are items of a QTableWidget, readable by assistive technology; the
// first fixed column's texts are also the table's row headers (its header stays hidden).
//
// From the keyboard, the arrows, Home and End move the highlight within the non-fixed columns,
// Enter and Space press the highlighted cell's middle through the same path as the mouse, and
// typing does not search the cells. The cell with the keyboard focus shows a focus frame. The
// copy key is left to the window.
class StringGrid : public Control<QTableWidget> {
 public:
  StringGrid(QWidget* parent, EventGuard& guard, const Placement& where, const GridLayout& layout);

  std::string Cell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);

  // The highlighted cell.
  void SelectCell(int column, int row);
  GridCell SelectedCell() const;

  // The cell under a pixel of the client area; none outside every cell.
  std::optional<GridCell> CellAt(int x, int y) const;
  // The pixels of a cell in the client area, without its grid line.
  QRect CellRect(GridCell cell) const;

  void SetOnMouseDown(MouseDownHandler handler) { onMouseDown_ = std::move(handler); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A move with a button held must not drag the highlight: only the move rule applies.
  void mouseMoveEvent(QMouseEvent* event) override { events_.Moved(*event); }
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyboardSearch(const QString&) override {}
  void focusInEvent(QFocusEvent* event) override;

 private:
  QTableWidgetItem& Item(int column, int row) const;
  void Press(QMouseEvent* event);
  void PressHighlightedCell();
  // Tells assistive technology that a cell's text changed; Qt does not pass a change of the
  // table's items on to it.
  void TellCellChanged(int column, int row);

  GridLayout layout_;
  MouseDownHandler onMouseDown_;
};

}  // namespace dayvane
