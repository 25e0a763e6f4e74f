// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "toolkit/string_grid_shape.h"

namespace dayvane {

// A key that moves a grid's keyboard cell.
enum class GridMove {
  kLeft,
  kRight,
  kUp,
  kDown,
  kRowStart,
  kRowEnd,
  kFirstRow,
  kLastRow,
  kStart,
  kEnd,
};

// Where a move from a cell lands: always a cell of the non-fixed columns, clamped to the grid's
// edges. From no cell at all, every move lands on the first non-fixed cell of the first row.
// Nothing when the grid has no non-fixed column.
std::optional<GridCell> MoveInGrid(const GridLayout& layout, std::optional<GridCell> from,
                                   GridMove move);

}  // namespace dayvane
