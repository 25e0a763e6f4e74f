#include "toolkit/grid_moves.h"

#include <algorithm>

namespace dayvane {

std::optional<GridCell> MoveInGrid(const GridLayout& layout, std::optional<GridCell> from,
                                   GridMove move) {
  const int firstColumn = layout.fixedColumns;
  const int lastColumn = layout.columns - 1;
  const int lastRow = layout.rows - 1;
  if (firstColumn > lastColumn || lastRow < 0) return std::nullopt;
  if (!from) return GridCell{firstColumn, 0};
  int column = std::clamp(from->column, firstColumn, lastColumn);
  int row = std::clamp(from->row, 0, lastRow);
  switch (move) {
    case GridMove::Left:
      column = std::max(column - 1, firstColumn);
      break;
    case GridMove::Right:
      column = std::min(column + 1, lastColumn);
      break;
    case GridMove::Up:
      row = std::max(row - 1, 0);
      break;
    case GridMove::Down:
      row = std::min(row + 1, lastRow);
      break;
    case GridMove::RowStart:
      column = firstColumn;
      break;
    case GridMove::RowEnd:
      column = lastColumn;
      break;
    case GridMove::FirstRow:
      row = 0;
      break;
    case GridMove::LastRow:
      row = lastRow;
      break;
    case GridMove::Start:
      column = firstColumn, row = 0;
      break;
    case GridMove::End:
      column = lastColumn, row = lastRow;
      break;
  }
  return GridCell{column, row};
}

}  // namespace dayvane
