// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/string_grid_shape.h"

namespace dayvane {

class StringGrid;

// What assistive technology is told of a grid while it listens: a cell's text changed, the
// keyboard cell moved to a cell, the highlight moved to a cell. Nothing while none listens.
void TellGridCellChanged(StringGrid& grid, GridCell cell);
void TellGridFocus(StringGrid& grid, GridCell cell);
void TellGridHighlight(StringGrid& grid, GridCell cell);

}  // namespace dayvane
