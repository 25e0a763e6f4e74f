// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/string_grid_shape.h"

namespace dayvane {

class StringGrid;

// What assistive technology is told of a grid while it listens: a cell's text changed, the
// keyboard cell moved to a cell, the grid itself has the focus, the highlight moved to a cell.
// Nothing while none listens.
void TellGridCellChanged(StringGrid& grid, GridCell cell);
void TellGridFocus(StringGrid& grid, GridCell cell);
void TellGridItselfAsFocus(StringGrid& grid);
void TellGridHighlight(StringGrid& grid, GridCell cell);
// The cells whose descriptions changed since assistive technology read them are made anew, so
// that nothing it kept of the old ones is read again; done before anything is told of them.
void RenewChangedGridCells(StringGrid& grid);

}  // namespace dayvane
