// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/grid_moves.h"

#include <algorithm>

namespace dayvane {

std::optional<GridCell> MoveInGrid(const GridLayout& layout, std::optional<GridCell> from,
                                   GridMove move) {
  const int firstColumn = layout.fixedColumns;
  const int lastColumn = layout.columns - 1;
  const int lastRow = layout.rows - 1;
  // A grid with no column beyond the fixed ones, or no row, has no cell to move to. This must come
  // before the clamps, which need a lower bound no greater than the upper.
  if (firstColumn > lastColumn || lastRow < 0) return std::nullopt;
  // With no starting cell, any move, even End, lands on the first cell.
  if (!from) return GridCell{firstColumn, 0};
  int column = from->column;
  int row = from->row;
  switch (move) {
    case GridMove::Left:
      --column;
      break;
    case GridMove::Right:
      ++column;
      break;
    case GridMove::Up:
      --row;
      break;
    case GridMove::Down:
      ++row;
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
  // A step over an edge stays there without wrapping: with one fixed column, Left from column 1
  // gives 0 and is brought back to 1.
  column = std::clamp(column, firstColumn, lastColumn);
  row = std::clamp(row, 0, lastRow);
  return GridCell{column, row};
}

}  // namespace dayvane
