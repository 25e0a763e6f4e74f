// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

}  // namespace dayvane
