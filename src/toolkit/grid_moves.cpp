// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/grid_moves.h"

#include <algorithm>

namespace dayvane {

// Steps or jumps from the given cell without regard to the edges, then clamps column and row
// together at the end.
std::optional<GridCell> MoveInGrid(const GridLayout& layout, std::optional<GridCell> from,
                                   GridMove move) {
  const int firstColumn = layout.fixedColumns;
  const int lastColumn = layout.columns - 1;
  const int lastRow = layout.rows - 1;
  // std::clamp below needs a low bound no greater than its high one, so a grid without rows leaves
  // here too.
  if (firstColumn > lastColumn || lastRow < 0) return std::nullopt;
  if (!from) return GridCell{firstColumn, 0};
  int column = from->column;
  int row = from->row;
  switch (move) {
    case GridMove::kLeft:
      --column;
      break;
    case GridMove::kRight:
      ++column;
      break;
    case GridMove::kUp:
      --row;
      break;
    case GridMove::kDown:
      ++row;
      break;
    case GridMove::kRowStart:
      column = firstColumn;
      break;
    case GridMove::kRowEnd:
      column = lastColumn;
      break;
    case GridMove::kFirstRow:
      row = 0;
      break;
    case GridMove::kLastRow:
      row = lastRow;
      break;
    case GridMove::kStart:
      column = firstColumn, row = 0;
      break;
    case GridMove::kEnd:
      column = lastColumn, row = lastRow;
      break;
  }
  // With 1 fixed column of 7, a step right from column 6 gives 7 and returns to 6; a fixed cell's
  // column 0 becomes 1.
  column = std::clamp(column, firstColumn, lastColumn);
  row = std::clamp(row, 0, lastRow);
  return GridCell{column, row};
}

}  // namespace dayvane
