// SPDX-License-Identifier: GPL-3.0-or-later
// The string grid on its own: how it draws its grid lines at any scale, and the keyboard moves.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include "app_fixture.h"
#include "toolkit/event_guard.h"
#include "toolkit/grid_moves.h"
#include "toolkit/string_grid.h"

namespace dayvane::testing {
namespace {

constexpr GridLayout kPicker{7, 2, 25, 25, 1};

QColor GridLineColor(const StringGrid& grid) {
  QStyleOption option;
  option.initFrom(&grid);
  return QColor::fromRgba(
      static_cast<QRgb>(grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid)));
}

// At scale 2 the line after the first cell covers the two device pixels of its logical pixel,
// and only those: the cells on either side keep their own.
TEST(StringGridTest, AGridLineCoversWholeDevicePixelsAtScaleTwo) {
  QWidget window;
  RecordingReporter reporter;
  EventGuard guard(reporter);
  StringGrid grid(&window, guard, {"Grid", 0, 0, 186, 56}, kPicker);
  QImage picture(grid.size() * 2, QImage::Format_RGB32);
  picture.setDevicePixelRatio(2);
  picture.fill(Qt::black);
  grid.render(&picture);
  const QColor line = GridLineColor(grid);
  const QColor base = grid.palette().base().color();
  ASSERT_NE(line, base);
  // The second column's first cell is white: the vertical line after it is at logical x 51 of
  // the client area.
  const int y = 2 * (grid.ClientOrigin().y() + 12);
  const int lineX = 2 * (grid.ClientOrigin().x() + grid.CellRect({1, 0}).right() + 1);
  std::vector<QColor> seen;
  for (int x = lineX - 1; x <= lineX + 2; ++x) seen.push_back(picture.pixelColor(x, y));
  EXPECT_EQ(seen, (std::vector<QColor>{base, line, line, base}));
  const int lineY = 2 * (grid.ClientOrigin().y() + grid.CellRect({0, 0}).bottom() + 1);
  const int x = 2 * (grid.ClientOrigin().x() + grid.CellRect({2, 0}).center().x());
  seen.clear();
  for (int row = lineY - 1; row <= lineY + 2; ++row) seen.push_back(picture.pixelColor(x, row));
  EXPECT_EQ(seen, (std::vector<QColor>{base, line, line, base}));
}

struct GridMoveCase {
  const char* name;
  std::optional<GridCell> from;
  GridMove move;
  std::optional<GridCell> to;
  GridLayout layout = kPicker;
  friend void PrintTo(const GridMoveCase& c, std::ostream* out) { *out << c.name; }
};

class GridMoveTest : public ::testing::TestWithParam<GridMoveCase> {};

TEST_P(GridMoveTest, LandsOnANonFixedCellWithinTheGrid) {
  const GridMoveCase& c = GetParam();
  EXPECT_EQ(MoveInGrid(c.layout, c.from, c.move), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, GridMoveTest,
    ::testing::Values(
        GridMoveCase{"FromNothingToTheFirstNonFixedCell", std::nullopt, GridMove::kDown,
                     GridCell{1, 0}},
        GridMoveCase{"LeftStopsAtTheFixedColumn", GridCell{1, 1}, GridMove::kLeft, GridCell{1, 1}},
        GridMoveCase{"RightStopsAtTheEdge", GridCell{6, 0}, GridMove::kRight, GridCell{6, 0}},
        GridMoveCase{"UpStopsAtTheTop", GridCell{3, 0}, GridMove::kUp, GridCell{3, 0}},
        GridMoveCase{"DownStopsAtTheBottom", GridCell{3, 1}, GridMove::kDown, GridCell{3, 1}},
        GridMoveCase{"RowStartSkipsTheFixedColumn", GridCell{5, 1}, GridMove::kRowStart,
                     GridCell{1, 1}},
        GridMoveCase{"EndIsTheLastCell", GridCell{2, 0}, GridMove::kEnd, GridCell{6, 1}},
        GridMoveCase{"FromAFixedCellIntoTheGrid", GridCell{0, 1}, GridMove::kRight, GridCell{1, 1}},
        GridMoveCase{"AllFixedHasNowhereToGo", GridCell{0, 0}, GridMove::kRight, std::nullopt,
                     GridLayout{2, 3, 10, 10, 2}},
        GridMoveCase{"NoFixedColumnStartsAtTheCorner", std::nullopt, GridMove::kLeft,
                     GridCell{0, 0}, GridLayout{1, 5, 50, 24, 0}}),
    [](const ::testing::TestParamInfo<GridMoveCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dayvane::testing
