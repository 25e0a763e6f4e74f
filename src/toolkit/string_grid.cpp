// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/string_grid.h"

#include <utility>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include "toolkit/contrast.h"
#include "toolkit/device_pixel_grid.h"
#include "toolkit/focus_frame.h"
#include "toolkit/grid_geometry.h"
#include "toolkit/mouse_button.h"
#include "toolkit/string_grid_events.h"
#include "toolkit/window_font.h"

namespace dayvane {

namespace {
constexpr int kFrameWidth = 2;

bool IsPressKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return modifiers == Qt::NoModifier &&
         (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
          event.key() == Qt::Key_Space);
}

std::optional<GridMove> MoveOfKey(const QKeyEvent& event) {
  const bool control = (event.modifiers() & Qt::ControlModifier) != 0;
  switch (event.key()) {
    case Qt::Key_Left:
      return GridMove::kLeft;
    case Qt::Key_Right:
      return GridMove::kRight;
    case Qt::Key_Up:
      return GridMove::kUp;
    case Qt::Key_Down:
      return GridMove::kDown;
    case Qt::Key_Home:
      return control ? GridMove::kStart : GridMove::kRowStart;
    case Qt::Key_End:
      return control ? GridMove::kEnd : GridMove::kRowEnd;
    case Qt::Key_PageUp:
      return GridMove::kFirstRow;
    case Qt::Key_PageDown:
      return GridMove::kLastRow;
    default:
      return std::nullopt;
  }
}
}  // namespace

StringGrid::StringGrid(QWidget* parent, EventGuard& guard, const Placement& where,
                       const GridLayout& layout)
    : Control(guard, {PressFocus::kTakeFirstOnAnyPress, ClickSource::kNone}, parent),
      layout_(layout),
      texts_(static_cast<std::size_t>(layout.columns * layout.rows)) {
  Place(*this, where);
  setFont(WindowFont());
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kFrameWidth);
  // The focus is taken by the press itself, so that a failed exit can abandon the press.
  setFocusPolicy(Qt::TabFocus);
  focusTell_.setSingleShot(true);
  focusTell_.setInterval(kFocusTellDelay);
  connect(&focusTell_, &QTimer::timeout, this, &StringGrid::TellKeyboardCellAsFocus);
}

QString StringGrid::CellName(GridCell cell) const {
  const QString& text = CellText(cell);
  return text.isEmpty() && cell.column >= layout_.fixedColumns ? blankName_ : text;
}

// Empty cells are told by their new name, as cells whose text changed are.
void StringGrid::SetBlankCellName(const std::string& name) {
  const QString renamed = QString::fromStdString(name);
  if (renamed == blankName_) return;
  blankName_ = renamed;
  for (int row = 0; row < layout_.rows; ++row)
    for (int column = layout_.fixedColumns; column < layout_.columns; ++column)
      if (CellText({column, row}).isEmpty()) TellGridCellChanged(*this, {column, row});
}

QString StringGrid::ColumnHeaderName(int column) const {
  if (!columnHeaders_ || column < layout_.fixedColumns || column >= layout_.columns) return {};
  return QString::fromStdString(columnHeaders_(column));
}

const QString& StringGrid::CellText(GridCell cell) const {
  return texts_.at(static_cast<std::size_t>(IndexOf(cell)));
}

std::string StringGrid::Cell(int column, int row) const {
  return CellText({column, row}).toStdString();
}

void StringGrid::SetCell(int column, int row, const std::string& text) {
  QString& cell = texts_.at(static_cast<std::size_t>(IndexOf({column, row})));
  const QString changed = QString::fromStdString(text);
  if (cell == changed) return;
  cell = changed;
  update(CellRect({column, row}).translated(ClientOrigin()));
  TellGridCellChanged(*this, {column, row});
}

void StringGrid::SelectCell(int column, int row) {
  SetKeyboardCell({column, row});
}

GridCell StringGrid::SelectedCell() const {
  return keyboardCell_.value_or(GridCell{-1, -1});
}

void StringGrid::SetKeyboardCell(GridCell cell) {
  const bool moved = keyboardCell_ != cell;
  keyboardCell_ = cell;
  // The cell left and the cell reached change their descriptions.
  if (moved) RenewChangedGridCells(*this);
  const std::optional<GridCell> highlighted =
      cell.column >= layout_.fixedColumns ? std::optional(cell) : std::nullopt;
  if (highlighted != highlighted_) {
    highlighted_ = highlighted;
    if (highlighted_) TellGridHighlight(*this, *highlighted_);
  }
  update();
  if (moved && hasFocus()) {
    focusTell_.stop();
    tellGridAgain_ = false;
    TellGridFocus(*this, cell);
  }
}

void StringGrid::TellKeyboardCellAsFocus() {
  if (!hasFocus() || !keyboardCell_) return;
  // The grid's own focus, told while its window was becoming active, may have come to a screen
  // reader before the window's activation, and been passed over: it is told once more first.
  if (std::exchange(tellGridAgain_, false)) {
    TellGridItselfAsFocus(*this);
    focusTell_.start();
    return;
  }
  // The page or the language may have changed the keyboard cell's description since a screen
  // reader last read it.
  RenewChangedGridCells(*this);
  TellGridFocus(*this, *keyboardCell_);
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

// The cells are drawn by the style as an item view draws its items, on the view's white, with
// the grid lines of a table at the right and bottom edge of each cell.
void StringGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect client = ClientRect();
  painter.save();
  painter.setClipRect(client);
  painter.fillRect(client, palette().base());
  painter.translate(client.topLeft());
  PaintCells(painter, event->rect().translated(-client.topLeft()));
  painter.restore();
  drawFrame(&painter);
}

void StringGrid::PaintCells(QPainter& painter, const QRect& dirty) {
  QStyleOptionViewItem shared;
  shared.initFrom(this);
  // An item is drawn as active only while its view has the focus, and never with the style's
  // own focus rectangle.
  shared.state &= ~QStyle::State_HasFocus;
  if (!hasFocus()) shared.state &= ~QStyle::State_Active;
  shared.palette.setCurrentColorGroup(
      (shared.state & QStyle::State_Active) != 0 ? QPalette::Active : QPalette::Inactive);
  shared.palette.setColor(QPalette::Highlight,
                          ReadableHighlight(shared.palette.currentColorGroup()));
  shared.font = font();
  shared.displayAlignment = textAlignment_;
  shared.textElideMode = Qt::ElideNone;
  shared.features = QStyleOptionViewItem::HasDisplay;
  shared.showDecorationSelected =
      style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this) != 0;

  for (int row = 0; row < layout_.rows; ++row) {
    for (int column = 0; column < layout_.columns; ++column) {
      const GridCell cell{column, row};
      const QRect box = CellRect(cell);
      if (!box.intersects(dirty)) continue;
      QStyleOptionViewItem option = shared;
      option.rect = box;
      option.text = CellText(cell);
      if (column < layout_.fixedColumns) option.backgroundBrush = palette().button();
      if (highlighted_ == cell) option.state |= QStyle::State_Selected;
      style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
      if (hasFocus() && keyboardCell_ == cell) PaintFocusFrame(painter, box.adjusted(1, 1, -2, -2));
    }
  }

  const int gridColor = style()->styleHint(QStyle::SH_Table_GridLineColor, &shared, this);
  const QColor lineColor = QColor::fromRgba(static_cast<QRgb>(gridColor));
  const int right = layout_.columns * CellPitch(layout_.cellWidth);
  const int bottom = layout_.rows * CellPitch(layout_.cellHeight);
  const DevicePixelGrid device(painter, QRect(QPoint(0, 0), ClientRect().size()));
  for (int row = 0; row < layout_.rows; ++row) {
    const int y = CellRect({0, row}).bottom() + 1;
    painter.fillRect(device.HorizontalLine(0, right, y), lineColor);
  }
  for (int column = 0; column < layout_.columns; ++column) {
    const int x = CellRect({column, 0}).right() + 1;
    painter.fillRect(device.VerticalLine(x, 0, bottom), lineColor);
  }
}

// The desktop's selection colour, unless its own selected text cannot be read on it; worked out
// once for each palette.
const QColor& StringGrid::ReadableHighlight(QPalette::ColorGroup group) {
  if (!readableHighlights_) {
    const QPalette& colours = palette();
    const auto readable = [&colours](QPalette::ColorGroup of) {
      return ReadableFill(colours.color(of, QPalette::Highlight),
                          colours.color(of, QPalette::HighlightedText), kSmoothedTextContrast);
    };
    readableHighlights_ = {readable(QPalette::Active), readable(QPalette::Inactive)};
  }
  return group == QPalette::Active ? readableHighlights_->active : readableHighlights_->inactive;
}

void StringGrid::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) readableHighlights_.reset();
  Control::changeEvent(event);
}

bool StringGrid::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return Control::event(event);
  ShowCellToolTip(*static_cast<QHelpEvent*>(event));
  return true;
}

void StringGrid::ShowCellToolTip(const QHelpEvent& event) {
  const QPoint at = event.pos() - ClientOrigin();
  const std::optional<GridCell> cell =
      ClientRect().contains(event.pos()) ? CellAt(at.x(), at.y()) : std::nullopt;
  const QString text = cell && toolTips_ && !CellText(*cell).isEmpty()
                           ? QString::fromStdString(toolTips_(*cell))
                           : QString();
  if (text.isEmpty()) {
    QToolTip::hideText();
    return;
  }
  // The tooltip goes once the mouse leaves the cell.
  QToolTip::showText(event.globalPos(), text, this, CellRect(*cell).translated(ClientOrigin()));
}

bool StringGrid::OnFrame(const QMouseEvent& event) const {
  return !ClientRect().contains(event.position().toPoint());
}

// The frame is not part of the grid's client area: a press on it does nothing.
void StringGrid::Press(QMouseEvent* event) {
  event->accept();
  if (OnFrame(*event) || !events_.PassPressOn(*event)) return;
  const QPoint at = event->position().toPoint() - ClientOrigin();
  const auto cell = CellAt(at.x(), at.y());
  if (event->button() == Qt::LeftButton && cell && cell->column >= layout_.fixedColumns)
    SelectCell(cell->column, cell->row);
  if (onMouseDown_) {
    const MouseButton button = MouseButtonFromQt(event->button());
    Guard().Run([&] { onMouseDown_(button, at.x(), at.y()); });
  }
}

// The keyboard's press is the mouse's press at the middle of the keyboard cell.
void StringGrid::PressKeyboardCell() {
  if (!keyboardCell_) return;
  const QPointF middle = CellRect(*keyboardCell_).center() + ClientOrigin();
  QMouseEvent press(QEvent::MouseButtonPress, middle, mapToGlobal(middle), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  Press(&press);
}

void StringGrid::MoveKeyboardCell(GridMove move) {
  if (const std::optional<GridCell> to = MoveInGrid(layout_, keyboardCell_, move))
    SetKeyboardCell(*to);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (IsPressKey(*event)) {
    event->accept();
    PressKeyboardCell();
    return;
  }
  if (const std::optional<GridMove> move = MoveOfKey(*event)) {
    event->accept();
    MoveKeyboardCell(*move);
    return;
  }
  Control::keyPressEvent(event);
}

// A grid that gets the focus with no keyboard cell, or with one in a fixed column, starts on the
// first non-fixed cell of that row, without moving the highlight.
void StringGrid::focusInEvent(QFocusEvent* event) {
  Control::focusInEvent(event);
  if (layout_.fixedColumns < layout_.columns &&
      (!keyboardCell_ || keyboardCell_->column < layout_.fixedColumns))
    keyboardCell_ = GridCell{layout_.fixedColumns, keyboardCell_ ? keyboardCell_->row : 0};
  update();
  // Qt tells the grid itself as the focus once this handler returns, and the keyboard cell is
  // told a moment after it. A screen reader presents the grid (its name and size) and then the
  // cell; told at once, the grid's focus would be undone by the cell's before a screen reader
  // that takes its events in batches had read it, and the grid's name would go unspoken.
  tellGridAgain_ = event->reason() == Qt::ActiveWindowFocusReason;
  focusTell_.start();
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
  Control::focusOutEvent(event);
  focusTell_.stop();
  update();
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

// A move with a button held must not drag the highlight: only the move rule applies, and only
// over the client area.
void StringGrid::mouseMoveEvent(QMouseEvent* event) {
  if (OnFrame(*event)) {
    event->accept();
    return;
  }
  events_.Moved(*event);
}

}  // namespace dayvane
