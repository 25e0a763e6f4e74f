#include "toolkit/string_grid.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "toolkit/focus_frame.h"

#include "toolkit/grid_geometry.h"
#include "toolkit/mouse_button.h"
#include "toolkit/window_font.h"

namespace dayvane {

namespace {
constexpr int kFrameWidth = 2;

// Draws a cell as Qt does, then a focus frame inside the cell that has the keyboard focus,
// whether or not its highlight is shown.
class FocusCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    if (option.state & QStyle::State_HasFocus)
      PaintFocusFrame(*painter, option.rect.adjusted(1, 1, -2, -2));
  }
};

bool IsPressKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return modifiers == Qt::NoModifier &&
         (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
          event.key() == Qt::Key_Space);
}
}  // namespace

StringGrid::StringGrid(QWidget* parent, EventGuard& guard, const Placement& where,
                       const GridLayout& layout)
    : Control(guard, {PressFocus::TakeFirstOnAnyPress, ClickSource::None}, layout.rows,
              layout.columns, parent),
      layout_(layout) {
  // Moves are tracked on the cells' area, where the grid receives them.
  events_.SetMoveSurface(*viewport());
  Place(*this, where);
  setFont(WindowFont());
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kFrameWidth);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Each section is a cell plus the grid line drawn at its right or bottom edge.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(CellPitch(layout.cellWidth));
  verticalHeader()->setDefaultSectionSize(CellPitch(layout.cellHeight));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  // A press on a cell that the frame cuts off must not scroll the grid.
  setAutoScroll(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  // The focus is taken by the press itself, so that a failed exit can abandon the press.
  setFocusPolicy(Qt::TabFocus);
  setItemDelegate(new FocusCellDelegate(this));
  for (int column = 0; column < layout.columns; ++column) {
    for (int row = 0; row < layout.rows; ++row) {
      auto* item = new QTableWidgetItem();
      if (column < layout.fixedColumns) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(palette().button());
      } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      setItem(row, column, item);
    }
  }
}

QTableWidgetItem& StringGrid::Item(int column, int row) const {
  return *item(row, column);
}

std::string StringGrid::Cell(int column, int row) const {
  return Item(column, row).text().toStdString();
}

void StringGrid::SetCell(int column, int row, const std::string& text) {
  const QString cell = QString::fromStdString(text);
  QTableWidgetItem& item = Item(column, row);
  if (item.text() == cell) return;
  item.setText(cell);
  if (column == 0 && layout_.fixedColumns > 0)
    setVerticalHeaderItem(row, new QTableWidgetItem(cell));
  TellCellChanged(column, row);
}

void StringGrid::TellCellChanged(int column, int row) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  if (table == nullptr || table->tableInterface() == nullptr) return;
  QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
  if (cell == nullptr) return;
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  changed.setChild(table->indexOfChild(cell));
  QAccessible::updateAccessibility(&changed);
}

void StringGrid::SelectCell(int column, int row) {
  setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
}

GridCell StringGrid::SelectedCell() const {
  return {currentColumn(), currentRow()};
}

std::optional<GridCell> StringGrid::CellAt(int x, int y) const {
  if (x < 0 || y < 0) return std::nullopt;
  const GridCell cell{CellIndexAt(x, layout_.cellWidth), CellIndexAt(y, layout_.cellHeight)};
  if (cell.column >= layout_.columns || cell.row >= layout_.rows) return std::nullopt;
  return cell;
}

QRect StringGrid::CellRect(GridCell cell) const {
  return {cell.column * CellPitch(layout_.cellWidth), cell.row * CellPitch(layout_.cellHeight),
          layout_.cellWidth, layout_.cellHeight};
}

void StringGrid::Press(QMouseEvent* event) {
  event->accept();
  if (!events_.PassPressOn(*event)) return;
  const QPoint at = event->position().toPoint();
  const auto cell = CellAt(at.x(), at.y());
  if (event->button() == Qt::LeftButton && cell && cell->column >= layout_.fixedColumns)
    SelectCell(cell->column, cell->row);
  if (onMouseDown_) {
    const MouseButton button = MouseButtonFromQt(event->button());
    Guard().Run([&] { onMouseDown_(button, at.x(), at.y()); });
  }
}

// The keyboard's press is the mouse's press at the middle of the highlighted cell.
void StringGrid::PressHighlightedCell() {
  const GridCell cell = SelectedCell();
  if (cell.column < 0 || cell.row < 0) return;
  const QPointF middle = CellRect(cell).center();
  QMouseEvent press(QEvent::MouseButtonPress, middle, viewport()->mapToGlobal(middle),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  Press(&press);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    event->ignore();
    return;
  }
  if (IsPressKey(*event)) {
    event->accept();
    PressHighlightedCell();
    return;
  }
  Control::keyPressEvent(event);
}

// Qt's move, kept out of the fixed columns: a move onto one lands on the row's first selectable
// cell.
QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
  if (!next.isValid() || next.column() >= layout_.fixedColumns) return next;
  return model()->index(next.row(), layout_.fixedColumns);
}

// A grid that gets the focus with no cell current starts on the first selectable cell, not on a
// fixed one.
void StringGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  const QModelIndex current = currentIndex();
  if (layout_.fixedColumns >= layout_.columns) return;
  if (!current.isValid() || current.column() < layout_.fixedColumns)
    selectionModel()->setCurrentIndex(
        model()->index(current.isValid() ? current.row() : 0, layout_.fixedColumns),
        QItemSelectionModel::NoUpdate);
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  Press(event);
}

// The second press of a double click is a press like any other.
void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  Press(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

}  // namespace dayvane
