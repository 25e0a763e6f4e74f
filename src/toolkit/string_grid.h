// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QString>
#include <QTimer>

#include "toolkit/control.h"
#include "toolkit/grid_moves.h"
#include "toolkit/placement.h"
#include "toolkit/string_grid_shape.h"

namespace dayvane {

// A table of text cells read and written by (column, row), with fixed leading columns drawn like
// a header, a highlight that the program sets, and no scrolling. The cells lie in the client
// area, inside a sunken frame; cells past its edge are cut off. A press in the client area first
// takes the focus, then (left button, non-fixed cell) moves the highlight to the pressed cell,
// then reports the pixel position in the client area. Presses and moves on the frame do nothing.
//
// The grid has a keyboard cell (shown with a focus frame while the grid has the focus) that the
// highlight follows. From the keyboard, the arrows, Home, End, Page Up and Page Down move them
// within the non-fixed columns, Enter and Space press the keyboard cell's middle through the same
// path as the mouse; other keys, the copy key among them, are left to the window. Assistive
// technology reads the grid as a table of cells whose rows are headed by the first fixed column,
// and whose other columns and caption may have headers of their own.
class StringGrid : public Control<QFrame> {
  // A class of its own for QObject::findChild and qobject_cast, which tell it from any frame.
  Q_OBJECT

 public:
  StringGrid(QWidget* parent, EventGuard& guard, const Placement& where, const GridLayout& layout);

  std::string Cell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);

  // Moves the keyboard cell there, and the highlight with it unless the cell is in a fixed
  // column.
  void SelectCell(int column, int row);
  // The keyboard cell; (-1, -1) while there is none.
  GridCell SelectedCell() const;
  bool IsHighlighted(GridCell cell) const { return highlighted_ == cell; }

  const GridLayout& Layout() const { return layout_; }
  // The cell under a pixel of the client area; none outside every cell.
  std::optional<GridCell> CellAt(int x, int y) const;
  // The pixels of a cell in the client area, without its grid line.
  QRect CellRect(GridCell cell) const;
  // The client area in the grid's own pixels: inside the frame.
  QRect ClientRect() const { return contentsRect(); }
  QPoint ClientOrigin() const { return contentsRect().topLeft(); }
  // The text of a cell, as drawn.
  const QString& CellText(GridCell cell) const;

  // The cell texts stand in the middle of their cells instead of after the style's margin.
  void CentreTexts() { textAlignment_ = Qt::AlignCenter; }

  void SetOnMouseDown(MouseDownHandler handler) { onMouseDown_ = std::move(handler); }

  // What assistive technology reads as the keyboard cell's description (the full date of a day
  // cell), asked for only when it reads the cell; none by default. Other cells have none.
  using CellDescriber = std::function<std::string(GridCell)>;
  void SetCellDescriber(CellDescriber describer) { describer_ = std::move(describer); }
  std::string CellDescription(GridCell cell) const {
    return describer_ ? describer_(cell) : std::string();
  }
  // What assistive technology reads as the name of an empty cell outside the fixed columns (a
  // day cell before the 1st), so that a cell reached by the keyboard is never silent; nothing by
  // default.
  void SetBlankCellName(const std::string& name);
  // The name assistive technology reads for a cell: its text, or the blank cell's name.
  QString CellName(GridCell cell) const;
  // What assistive technology reads as the header of a column outside the fixed ones (a day
  // column's week), asked for only when it reads one; none by default.
  using ColumnHeaderNamer = std::function<std::string(int column)>;
  void SetColumnHeaders(ColumnHeaderNamer namer) { columnHeaders_ = std::move(namer); }
  QString ColumnHeaderName(int column) const;
  // What assistive technology reads as the caption of the table (the page's title), asked for
  // only when it reads it; none by default.
  using CaptionTeller = std::function<std::string()>;
  void SetTableCaption(CaptionTeller caption) { caption_ = std::move(caption); }
  QString TableCaption() const { return caption_ ? QString::fromStdString(caption_()) : QString(); }
  // The tooltip of a cell, asked for when the mouse rests on it; a cell whose text is empty
  // shows none, and so does every cell by default.
  using CellToolTipper = std::function<std::string(GridCell)>;
  void SetCellToolTips(CellToolTipper tooltips) { toolTips_ = std::move(tooltips); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int IndexOf(GridCell cell) const { return cell.row * layout_.columns + cell.column; }
  void PaintCells(QPainter& painter, const QRect& dirty);
  const QColor& ReadableHighlight(QPalette::ColorGroup group);
  bool OnFrame(const QMouseEvent& event) const;
  void Press(QMouseEvent* event);
  void PressKeyboardCell();
  void MoveKeyboardCell(GridMove move);
  void SetKeyboardCell(GridCell cell);
  void TellKeyboardCellAsFocus();
  void ShowCellToolTip(const QHelpEvent& event);

  // How long after the grid itself the keyboard cell is told as the focus, on entering the grid.
  static constexpr std::chrono::milliseconds kFocusTellDelay{250};

  GridLayout layout_;
  std::vector<QString> texts_;  // row by row
  std::optional<GridCell> keyboardCell_;
  std::optional<GridCell> highlighted_;
  Qt::Alignment textAlignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  MouseDownHandler onMouseDown_;
  CellDescriber describer_;
  QString blankName_;
  ColumnHeaderNamer columnHeaders_;
  CaptionTeller caption_;
  CellToolTipper toolTips_;
  struct Highlights {
    QColor active;
    QColor inactive;
  };
  std::optional<Highlights> readableHighlights_;  // none until painted after a palette change
  QTimer focusTell_;  // tells the keyboard cell as the focus once the grid itself was told
  bool tellGridAgain_ = false;  // the focus came with the window's activation
};

}  // namespace dayvane
