// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane {

// Where the cells of a string grid lie. Each cell is followed by a 1-pixel grid line, so the
// cells repeat every cell size + 1 pixels (26 for the 25-pixel cells), and a pixel p from the
// edge of the client area lies in cell p / (size + 1).
inline constexpr int kGridLine = 1;
constexpr int CellPitch(int cellSize) {
  return cellSize + kGridLine;
}
constexpr int CellIndexAt(int pixel, int cellSize) {
  return pixel / CellPitch(cellSize);
}

// The windows' own presses on the 25-pixel grids (the month press running the day press, and
// the today selection) aim at 25 * i + 12: a pitch of 25 that leaves the grid line out. The two
// pitches drift apart by one pixel a cell, yet 25 * i + 12 stays inside cell i, which spans
// [26 * i, 26 * i + 24], as long as i <= 12; the grids have at most seven columns and rows.
inline constexpr int kPressPitch = 25;
inline constexpr int kPressMiddle = 12;
constexpr int PressPoint(int index) {
  return kPressPitch * index + kPressMiddle;
}

constexpr bool PressPointsHitTheirCells(int cells) {
  for (int index = 0; index < cells; ++index)
    if (CellIndexAt(PressPoint(index), kPressPitch) != index) return false;
  return true;
}
static_assert(PressPointsHitTheirCells(7));

}  // namespace dayvane
