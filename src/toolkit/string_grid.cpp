#include "toolkit/string_grid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "toolkit/grid_geometry.h"
#include "toolkit/mouse_button.h"
#include "toolkit/window_font.h"

namespace dayvane {

namespace {
constexpr int kFrameWidth = 2;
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
  Item(column, row).setText(QString::fromStdString(text));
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
