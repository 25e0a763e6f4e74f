// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/string_grid_shape.h"

namespace dayvane {

class StringGrid;

// Makes assistive technology read a string grid as a table: a cell for each of its cells, row by
// row, named by its text; the first fixed column's texts head the rows. Installed once, when the
// first grid is made.
void InstallStringGridAccessibleFactory();

// What assistive technology is told of a grid while it listens: a cell's text changed, the
// keyboard cell moved to a cell, the highlight moved to a cell.
void TellGridCellChanged(StringGrid& grid, GridCell cell);
void TellGridFocus(StringGrid& grid, GridCell cell);
void TellGridHighlight(StringGrid& grid, GridCell cell);

}  // namespace dayvane
