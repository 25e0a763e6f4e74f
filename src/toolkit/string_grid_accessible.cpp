// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/string_grid_accessible.h"

#include <optional>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "toolkit/string_grid.h"
#include "toolkit/string_grid_events.h"

namespace dayvane {

namespace {

// The pixels of a cell on the screen.
QRect ScreenRectOf(const StringGrid& grid, GridCell cell) {
  const QRect box = grid.CellRect(cell).translated(grid.ClientOrigin());
  return {grid.mapToGlobal(box.topLeft()), box.size()};
}

// What every part of a grid's table has in common: no widget and no children of its own, the
// grid as its parent, and a grid that may be gone.
class GridLeafAccessible : public QAccessibleInterface {
 public:
  explicit GridLeafAccessible(StringGrid* grid) : grid_(grid) {}

  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<StringGrid> grid_;
};

// What a cell and a row header have in common: a place in the grid.
class GridPartAccessible : public GridLeafAccessible {
 public:
  GridPartAccessible(StringGrid* grid, GridCell cell) : GridLeafAccessible(grid), cell_(cell) {}

  bool isValid() const override {
    return GridLeafAccessible::isValid() && cell_.column < grid_->Layout().columns &&
           cell_.row < grid_->Layout().rows;
  }
  QRect rect() const override { return isValid() ? ScreenRectOf(*grid_, cell_) : QRect(); }
  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    if (kind == QAccessible::Name) return grid_->CellName(cell_);
    if (kind == QAccessible::Description) return Description();
    return {};
  }

 protected:
  virtual QString Description() const {
    return QString::fromStdString(grid_->CellDescription(cell_));
  }

  GridCell cell_;
};

class RowHeaderAccessible : public GridPartAccessible {
 public:
  RowHeaderAccessible(StringGrid* grid, int row) : GridPartAccessible(grid, {0, row}) {}
  QAccessible::Role role() const override { return QAccessible::RowHeader; }
  QAccessible::State state() const override { return {}; }
};

// A column's header, which the grid does not draw: it stands over the column's cells.
class ColumnHeaderAccessible : public GridPartAccessible {
 public:
  ColumnHeaderAccessible(StringGrid* grid, int column) : GridPartAccessible(grid, {column, 0}) {}
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QAccessible::State state() const override { return {}; }
  QRect rect() const override {
    if (!isValid()) return {};
    const int lastRow = grid_->Layout().rows - 1;
    return ScreenRectOf(*grid_, cell_).united(ScreenRectOf(*grid_, {cell_.column, lastRow}));
  }
  QString text(QAccessible::Text kind) const override {
    if (!isValid() || kind != QAccessible::Name) return {};
    told_ = grid_->ColumnHeaderName(cell_.column);
    return *told_;
  }

  // Whether the name handed out before is no longer the header's: the page or the language
  // changed, which no cell's text may have told.
  bool NameChanged() const {
    return told_ && isValid() && *told_ != grid_->ColumnHeaderName(cell_.column);
  }

 private:
  mutable std::optional<QString> told_;  // the name last handed out
};

// The table's caption, which the grid does not draw.
class CaptionAccessible : public GridLeafAccessible {
 public:
  using GridLeafAccessible::GridLeafAccessible;

  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override { return {}; }
  QString text(QAccessible::Text kind) const override {
    if (!isValid() || kind != QAccessible::Name) return {};
    told_ = grid_->TableCaption();
    return *told_;
  }

  bool NameChanged() const { return told_ && isValid() && *told_ != grid_->TableCaption(); }

 private:
  mutable std::optional<QString> told_;  // the name last handed out
};

class CellAccessible : public GridPartAccessible, public QAccessibleTableCellInterface {
 public:
  using GridPartAccessible::GridPartAccessible;

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    if (!grid_->rect().intersects(grid_->CellRect(cell_).translated(grid_->ClientOrigin())))
      state.invisible = true;
    // The highlight goes with the keyboard cell, so no cell is "selectable" apart from being
    // focused: a screen reader that says "not selected" of every other cell of a row read
    // whole would say nothing the user needs.
    if (cell_.column >= grid_->Layout().fixedColumns) state.focusable = true;
    state.selected = grid_->IsHighlighted(cell_);
    state.focused = grid_->SelectedCell() == cell_;
    return state;
  }

  bool isSelected() const override { return isValid() && grid_->IsHighlighted(cell_); }
  // The header the table keeps for the column, if it has one.
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  // A new header on each request, left to the caller, as Qt's own tables do.
  QList<QAccessibleInterface*> rowHeaderCells() const override {
    if (!isValid() || grid_->Layout().fixedColumns == 0) return {};
    return {new RowHeaderAccessible(grid_.data(), cell_.row)};
  }
  int columnIndex() const override { return cell_.column; }
  int rowIndex() const override { return cell_.row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // Whether the description handed out before is no longer the cell's.
  bool DescriptionChanged() const { return told_ && *told_ != CurrentDescription(); }

 protected:
  QString Description() const override {
    told_ = CurrentDescription();
    return *told_;
  }

 private:
  // Only the keyboard cell is described: a screen reader that reads a whole row with each
  // cell's description then names the focused cell alone by its description, and its
  // neighbours by their texts.
  QString CurrentDescription() const {
    return grid_->SelectedCell() == cell_ ? GridPartAccessible::Description() : QString();
  }

  mutable std::optional<QString> told_;  // the description last handed out
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(StringGrid* grid)
      : QAccessibleWidget(grid, QAccessible::Table),
        cells_(static_cast<std::size_t>(grid->Layout().columns * grid->Layout().rows), 0) {}

  ~GridAccessible() override {
    Delete(cells_);
    Delete(replaced_);
    Delete(headers_);
    Delete({caption_});
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return static_cast<int>(cells_.size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // A cell is made once and kept, unless somebody else deleted it.
    const int columns = Layout().columns;
    return Kept(cells_[static_cast<std::size_t>(index)], [this, index, columns] {
      return new CellAccessible(Grid(), {index % columns, index / columns});
    });
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || child->role() != QAccessible::Cell) return -1;
    const QAccessibleTableCellInterface* cell =
        const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->table() != this) return -1;
    return IndexOf({cell->columnIndex(), cell->rowIndex()});
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = Grid()->mapFromGlobal(QPoint(x, y)) - Grid()->ClientOrigin();
    if (!Grid()->ClientRect().contains(at + Grid()->ClientOrigin())) return nullptr;
    const std::optional<GridCell> cell = Grid()->CellAt(at.x(), at.y());
    return cell ? child(IndexOf(*cell)) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const GridCell cell = Grid()->SelectedCell();
    if (!Grid()->hasFocus() || cell.column < 0) return nullptr;
    return child(IndexOf(cell));
  }

  // The table.
  QAccessibleInterface* caption() const override {
    if (Grid()->TableCaption().isEmpty()) return nullptr;
    return Kept(caption_, [this] { return new CaptionAccessible(Grid()); });
  }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return child(IndexOf({column, row}));
  }
  int columnCount() const override { return Layout().columns; }
  int rowCount() const override { return Layout().rows; }
  QString columnDescription(int column) const override { return Grid()->ColumnHeaderName(column); }
  // A column's header, made once and kept; none for a column without a name.
  QAccessibleInterface* ColumnHeader(int column) const {
    if (column < 0 || column >= columnCount() || Grid()->ColumnHeaderName(column).isEmpty())
      return nullptr;
    return Kept(headers_[static_cast<std::size_t>(column)],
                [this, column] { return new ColumnHeaderAccessible(Grid(), column); });
  }
  QString rowDescription(int row) const override {
    if (Layout().fixedColumns == 0 || row < 0 || row >= rowCount()) return {};
    return Grid()->CellText({0, row});
  }
  int selectedCellCount() const override { return static_cast<int>(HighlightedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (const GridCell cell : HighlightedCells()) cells.append(child(IndexOf(cell)));
    return cells;
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // The highlight is the program's: assistive technology reads it and does not set it.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // A cell whose description changed since it was read is made anew, under a new id: a screen
  // reader may keep what it read of an object for a while whatever it is told (Orca 48 keeps a
  // description for up to two seconds), and would read the old description with the new cell.
  // The objects replaced stay valid until the next renewal, because a screen reader compares
  // the cell it leaves, often one replaced, with the cell it reaches. A changed header or caption
  // is told (TellChangedHeaders).
  void RenewChangedCells() {
    std::vector<QAccessible::Id> replaced;
    for (QAccessible::Id& id : cells_) {
      const auto* cell =
          id != 0 ? dynamic_cast<CellAccessible*>(QAccessible::accessibleInterface(id)) : nullptr;
      if (cell == nullptr || !cell->DescriptionChanged()) continue;
      replaced.push_back(id);
      id = 0;
    }
    TellChangedHeaders();
    if (replaced.empty()) return;
    Delete(replaced_);
    replaced_ = std::move(replaced);
  }

 private:
  StringGrid* Grid() const { return static_cast<StringGrid*>(widget()); }
  const GridLayout& Layout() const { return Grid()->Layout(); }
  int IndexOf(GridCell cell) const { return cell.row * Layout().columns + cell.column; }
  std::vector<GridCell> HighlightedCells() const {
    std::vector<GridCell> cells;
    for (int row = 0; row < rowCount(); ++row)
      for (int column = 0; column < columnCount(); ++column)
        if (Grid()->IsHighlighted({column, row})) cells.push_back({column, row});
    return cells;
  }

  // The interface registered under `id`, made and registered first when there is none (or
  // somebody else deleted it).
  template <class Make>
  static QAccessibleInterface* Kept(QAccessible::Id& id, Make make) {
    if (QAccessibleInterface* made = id != 0 ? QAccessible::accessibleInterface(id) : nullptr)
      return made;
    QAccessibleInterface* made = make();
    id = QAccessible::registerAccessibleInterface(made);
    return made;
  }

  // A header and the caption keep their objects, which a screen reader may have taken as the
  // column's and the table's for good (Orca 48 keeps a header's name): a changed name is told.
  void TellChangedHeaders() {
    std::vector<QAccessible::Id> kept = headers_;
    kept.push_back(caption_);
    for (const QAccessible::Id id : kept) {
      QAccessibleInterface* part = id != 0 ? QAccessible::accessibleInterface(id) : nullptr;
      const auto* header = dynamic_cast<ColumnHeaderAccessible*>(part);
      const auto* caption = dynamic_cast<CaptionAccessible*>(part);
      if (!(header != nullptr && header->NameChanged()) &&
          !(caption != nullptr && caption->NameChanged()))
        continue;
      part->text(QAccessible::Name);  // the name told from now on
      QAccessibleEvent event(part, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&event);
    }
  }

  static void Delete(const std::vector<QAccessible::Id>& ids) {
    for (const QAccessible::Id id : ids)
      if (id != 0 && QAccessible::accessibleInterface(id) != nullptr)
        QAccessible::deleteAccessibleInterface(id);
  }

  mutable std::vector<QAccessible::Id> cells_;
  std::vector<QAccessible::Id> replaced_;  // the cells made anew at the last renewal
  mutable std::vector<QAccessible::Id> headers_ =
      std::vector<QAccessible::Id>(static_cast<std::size_t>(Layout().columns), 0);
  mutable QAccessible::Id caption_ = 0;
};

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
  const auto* table = isValid() ? dynamic_cast<GridAccessible*>(parent()) : nullptr;
  QAccessibleInterface* header = table != nullptr ? table->ColumnHeader(cell_.column) : nullptr;
  if (header == nullptr) return {};
  return {header};
}

QAccessibleInterface* StringGridAccessibleFactory(const QString&, QObject* object) {
  if (auto* grid = dynamic_cast<StringGrid*>(object)) return new GridAccessible(grid);
  return nullptr;
}

// The cell's place among the table's children, once the grid's interface is made.
int ChildIndexOf(StringGrid& grid, GridCell cell) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
  if (table == nullptr || table->tableInterface() == nullptr) return -1;
  return table->indexOfChild(table->tableInterface()->cellAt(cell.row, cell.column));
}

void Tell(StringGrid& grid, GridCell cell, QAccessible::Event type) {
  if (!QAccessible::isActive()) return;
  const int child = ChildIndexOf(grid, cell);
  if (child < 0) return;
  QAccessibleEvent event(&grid, type);
  event.setChild(child);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallStringGridAccessibleFactory() {
  QAccessible::installFactory(StringGridAccessibleFactory);
}

void TellGridCellChanged(StringGrid& grid, GridCell cell) {
  Tell(grid, cell, QAccessible::NameChanged);
}

void TellGridFocus(StringGrid& grid, GridCell cell) {
  Tell(grid, cell, QAccessible::Focus);
}

void TellGridItselfAsFocus(StringGrid& grid) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&grid, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void TellGridHighlight(StringGrid& grid, GridCell cell) {
  Tell(grid, cell, QAccessible::Selection);
}

void RenewChangedGridCells(StringGrid& grid) {
  if (!QAccessible::isActive()) return;
  if (auto* table = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(&grid)))
    table->RenewChangedCells();
}

}  // namespace dayvane
