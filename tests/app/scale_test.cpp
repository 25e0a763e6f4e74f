// SPDX-License-Identifier: GPL-3.0-or-later
// The status line and the month picker at the screen's scale: 1x here, and 1.25x, 1.5x and 2x in
// the runs that CTest starts with QT_SCALE_FACTOR. What is checked is what the window shows,
// in device pixels, against the same text drawn at 1x.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "app_fixture.h"
#include "contrast_ratio.h"
#include "toolkit/image.h"
#include "toolkit/picture_text.h"
#include "toolkit/string_grid.h"
#include "toolkit/window_font.h"

namespace dayvane::testing {
namespace {

const QRgb kStatusFillPixel = qRgb(249, 243, 68);
const QRgb kBlackPixel = qRgb(0, 0, 0);

// A run of equal pixels along a line of the picture.
struct PixelRun {
  QRgb colour;
  int length;
};

std::vector<PixelRun> Runs(const QImage& picture, QPoint from, QPoint step, int count) {
  std::vector<PixelRun> runs;
  for (QPoint at = from; count > 0; at += step, --count) {
    const QRgb pixel = picture.pixel(at);
    if (!runs.empty() && runs.back().colour == pixel)
      ++runs.back().length;
    else
      runs.push_back({pixel, 1});
  }
  return runs;
}

// The columns of the picture that hold ink: a pixel of neither background colour.
std::vector<bool> InkedColumns(const QImage& picture, QRect inside, std::vector<QRgb> background) {
  std::vector<bool> inked(static_cast<std::size_t>(picture.width()), false);
  for (int x = inside.left(); x <= inside.right(); ++x)
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      if (std::find(background.begin(), background.end(), picture.pixel(x, y)) == background.end())
        inked[static_cast<std::size_t>(x)] = true;
  return inked;
}

// Inside the status line's frame of one logical pixel.
QRect InsideTheFrame(const QImage& picture, qreal scale) {
  const int frame = static_cast<int>(std::ceil(scale));
  return picture.rect().adjusted(frame, frame, -frame, -frame);
}

int InkedRowEdge(const QImage& picture, QRect inside, bool top) {
  for (int step = 0; step < inside.height(); ++step) {
    const int y = top ? inside.top() + step : inside.bottom() - step;
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (picture.pixel(x, y) != kStatusFillPixel) return y;
  }
  return -1;
}

class AtEveryScaleTest : public ProgramTest {
 protected:
  void SetUp() override { Start(); }

  qreal Scale() { return Main().devicePixelRatioF(); }
  QImage Window() { return Main().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::vector<std::string> EveryHint() {
    std::vector<std::string> hints;
    for (Lang lang : {kEnglish, kRussian})
      for (int id = TForm1::kHintRussianFlag; id <= TForm1::kHintResultGrid; ++id)
        hints.push_back(State().texts.At(lang, int{kStatusHintsBase} + id));
    return hints;
  }

  // The hint as it stands on a cleared status line, in the picture's device pixels.
  const QImage& Drawn(const std::string& hint) {
    Main().ClearStatusLine();
    Main().Image3->TextOut(1, 1, hint);
    return Main().Image3->Picture();
  }

  // The same hint on the bare line at 1x: the reference that the scaled one keeps the shape of.
  static QImage DrawnAtOneX(const std::string& hint) {
    QImage line(185, 16, QImage::Format_RGB32);
    line.fill(kStatusFillPixel);
    DrawPictureText(line, 1, QPoint(1, 1), QString::fromStdString(hint), WindowFont(), Qt::black);
    return line;
  }
};

// Across the middle of the bare line, from the window's face outside it to its fill inside, the
// black frame is as thick on each side as on the others.
TEST_F(AtEveryScaleTest, StatusLineFrameIsEquallyThickOnAllFourSides) {
  Main().ClearStatusLine();
  QApplication::processEvents();
  const QImage window = Window();
  const qreal scale = Scale();
  const QRect line = Main().Image3->geometry();
  const auto device = [scale](qreal logical) {
    return static_cast<int>(std::floor(logical * scale));
  };
  const int middleX = device(line.left() + 150);  // right of any text, none is drawn
  const int middleY = device(line.center().y() + 0.5);
  const int above = device(line.top() - 2);
  const int left = device(line.left() - 2);
  const std::vector<PixelRun> down =
      Runs(window, {middleX, above}, {0, 1}, device(line.bottom() + 3) - above);
  const std::vector<PixelRun> across =
      Runs(window, {left, middleY}, {1, 0}, device(line.right() + 3) - left);
  for (const std::vector<PixelRun>* runs : {&down, &across}) {
    ASSERT_EQ(runs->size(), 5u) << "face, frame, fill, frame, face at scale " << scale;
    EXPECT_EQ((*runs)[1].colour, kBlackPixel);
    EXPECT_EQ((*runs)[2].colour, kStatusFillPixel);
    EXPECT_EQ((*runs)[3].colour, kBlackPixel);
  }
  const std::vector<int> thickness{down[1].length, down[3].length, across[1].length,
                                   across[3].length};
  EXPECT_EQ(thickness, std::vector<int>(4, down[1].length)) << "top, bottom, left, right";
  EXPECT_GE(down[1].length, static_cast<int>(std::floor(scale)));
  EXPECT_LE(down[1].length, static_cast<int>(std::ceil(scale)));
}

// The window shows the status line's picture pixel for pixel, neither stretched nor shifted.
TEST_F(AtEveryScaleTest, WindowShowsTheStatusLinePixelForPixel) {
  const QImage& picture = Drawn(" INFORMATION ABOUT AUTHOR");
  QApplication::processEvents();
  const QImage window = Window();
  const QRect line = Main().Image3->geometry();
  const QPoint origin(static_cast<int>(std::floor(line.left() * Scale() + 0.5)),
                      static_cast<int>(std::floor(line.top() * Scale() + 0.5)));
  EXPECT_EQ(window.copy(QRect(origin, picture.size())), picture) << "at scale " << Scale();
}

// The empty columns that follow column `after` in the picture.
int EmptyRunAfter(const std::vector<bool>& inked, int after) {
  int run = 0;
  for (auto x = static_cast<std::size_t>(after) + 1; x < inked.size() && !inked[x]; ++x) ++run;
  return run;
}

int LastInked(const std::vector<bool>& inked) {
  return static_cast<int>(inked.rend() - std::find(inked.rbegin(), inked.rend(), true)) - 1;
}

// Every gap between two words is at least as wide, in proportion, as at 1x, less one device
// pixel of rounding: words do not run together. A word ends where the text cut before the
// following blank ends.
TEST_F(AtEveryScaleTest, GapsBetweenWordsKeepTheirProportion) {
  const qreal scale = Scale();
  const auto inked = [](const QImage& line, qreal at) {
    return InkedColumns(line, InsideTheFrame(line, at), {kStatusFillPixel});
  };
  for (const std::string& hint : EveryHint()) {
    const std::vector<bool> wholeOneX = inked(DrawnAtOneX(hint), 1);
    const std::vector<bool> wholeScaled = inked(Drawn(hint).copy(), scale);
    for (std::size_t blank = 1; blank < hint.size(); ++blank) {
      if (hint[blank] != ' ' || hint[blank - 1] == ' ') continue;
      const std::string words = hint.substr(0, blank);
      const int gapOneX = EmptyRunAfter(wholeOneX, LastInked(inked(DrawnAtOneX(words), 1)));
      const int gapScaled =
          EmptyRunAfter(wholeScaled, LastInked(inked(Drawn(words).copy(), scale)));
      EXPECT_GE(gapScaled, gapOneX * scale - 1)
          << "\"" << hint << "\" after \"" << words << "\": " << gapOneX << " at 1x, " << gapScaled
          << " device pixels at scale " << scale;
    }
  }
}

// The idle hint's nine dots stay nine dots, each no wider than it is tall: not dashes.
TEST_F(AtEveryScaleTest, IdleHintShowsDotsNotDashes) {
  const QImage& line = Drawn(" ... ... ...");
  const QRect inside = InsideTheFrame(line, Scale());
  const std::vector<bool> inked = InkedColumns(line, inside, {kStatusFillPixel});
  std::vector<QRect> dots;
  for (int x = inside.left(); x <= inside.right(); ++x) {
    if (!inked[static_cast<std::size_t>(x)]) continue;
    if (dots.empty() || dots.back().right() != x - 1) dots.push_back(QRect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      if (line.pixel(x, y) != kStatusFillPixel) dots.back() |= QRect(x, y, 1, 1);
  }
  ASSERT_EQ(dots.size(), 9u) << "at scale " << Scale();
  for (const QRect& dot : dots)
    EXPECT_LE(dot.width(), dot.height())
        << "a dot at column " << dot.left() << ", scale " << Scale();
}

// The text stands where it stands at 1x, scaled: its first inked row and column and its last
// inked row, within one device pixel.
TEST_F(AtEveryScaleTest, HintStandsWhereItStandsAtOneXScaled) {
  const qreal scale = Scale();
  for (const std::string& hint : EveryHint()) {
    const QImage oneX = DrawnAtOneX(hint);
    const QImage& scaled = Drawn(hint);
    const QRect insideOneX = InsideTheFrame(oneX, 1);
    const QRect insideScaled = InsideTheFrame(scaled, scale);
    const std::vector<bool> inkOneX = InkedColumns(oneX, insideOneX, {kStatusFillPixel});
    const std::vector<bool> inkScaled = InkedColumns(scaled, insideScaled, {kStatusFillPixel});
    const int leftOneX =
        static_cast<int>(std::find(inkOneX.begin(), inkOneX.end(), true) - inkOneX.begin());
    const int leftScaled =
        static_cast<int>(std::find(inkScaled.begin(), inkScaled.end(), true) - inkScaled.begin());
    EXPECT_NEAR(leftScaled, leftOneX * scale, 1) << hint << " at scale " << scale;
    const int rightScaled =
        static_cast<int>(inkScaled.rend() - std::find(inkScaled.rbegin(), inkScaled.rend(), true)) -
        1;
    EXPECT_LE(rightScaled, insideScaled.right()) << hint << " ends outside the frame at " << scale;
    EXPECT_NEAR(InkedRowEdge(scaled, insideScaled, true),
                InkedRowEdge(oneX, insideOneX, true) * scale, 1)
        << hint << " at scale " << scale;
    EXPECT_NEAR(InkedRowEdge(scaled, insideScaled, false) + 1,
                (InkedRowEdge(oneX, insideOneX, false) + 1) * scale, 1)
        << hint << " at scale " << scale;
  }
}

TEST_F(AtEveryScaleTest, EveryHintDrawnOverItselfChangesNoPixel) {
  for (const std::string& hint : EveryHint()) {
    const QImage once = Drawn(hint).copy();
    Main().Image3->TextOut(1, 1, hint);
    EXPECT_TRUE(Main().Image3->Picture() == once) << hint << " at scale " << Scale();
  }
}

// A pixel of a cell is ink when it stands out from the cell's background at least this much;
// the faintest edges of smoothed strokes do not.
constexpr double kInkContrast = 1.6;

// Every month abbreviation of both languages keeps at least one device pixel of its cell's own
// background on each side of its ink, in the window as shown.
TEST_F(AtEveryScaleTest, EveryMonthFitsItsCellWithRoomOnEachSide) {
  StringGrid& picker = *Main().StringGrid2;
  const qreal scale = Scale();
  const auto device = [scale](int logical) {
    return static_cast<int>(std::floor(logical * scale + 0.5));
  };
  for (int language : {1, 2}) {
    if (language == 1)
      Main().Image1Click();
    else
      Main().Image2Click();
    QApplication::processEvents();
    const QImage window = Window();
    for (int row = 0; row < 2; ++row) {
      for (int column = 1; column < 7; ++column) {
        const QRect cell =
            picker.CellRect({column, row}).translated(picker.ClientOrigin() + picker.pos());
        const QRect shown(QPoint(device(cell.left()), device(cell.top())),
                          QPoint(device(cell.right() + 1) - 1, device(cell.bottom() + 1) - 1));
        const QImage pixels = window.copy(shown);
        std::map<QRgb, int> counts;
        for (int x = 0; x < pixels.width(); ++x)
          for (int y = 0; y < pixels.height(); ++y) ++counts[pixels.pixel(x, y)];
        const QColor background(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                  return a.second < b.second;
                                })->first);
        const auto stands = [&](int x, int y) { return pixels.pixel(x, y) != background.rgb(); };
        // The grid lines and frame that a cell meets at its edges at a fractional scale: whole
        // rows and columns unlike the background. The cell's own pixels lie between them.
        QRect own = pixels.rect();
        const auto lineColumn = [&](int x) {
          int count = 0;
          for (int y = 0; y < pixels.height(); ++y) count += stands(x, y);
          return count * 5 >= pixels.height() * 4;
        };
        const auto lineRow = [&](int y) {
          int count = 0;
          for (int x = 0; x < pixels.width(); ++x) count += stands(x, y);
          return count * 5 >= pixels.width() * 4;
        };
        while (lineColumn(own.left())) own.setLeft(own.left() + 1);
        while (lineColumn(own.right())) own.setRight(own.right() - 1);
        while (lineRow(own.top())) own.setTop(own.top() + 1);
        while (lineRow(own.bottom())) own.setBottom(own.bottom() - 1);
        QRect ink;
        for (int x = own.left(); x <= own.right(); ++x)
          for (int y = own.top(); y <= own.bottom(); ++y)
            if (Contrast(QColor(pixels.pixel(x, y)), background) >= kInkContrast)
              ink |= QRect(x, y, 1, 1);
        const std::string month = picker.Cell(column, row);
        ASSERT_FALSE(ink.isEmpty()) << month;
        EXPECT_GE(ink.left(), own.left() + 1) << month << " at scale " << scale;
        EXPECT_LE(ink.right(), own.right() - 1) << month << " at scale " << scale;
        EXPECT_GE(ink.top(), own.top() + 1) << month << " at scale " << scale;
        EXPECT_LE(ink.bottom(), own.bottom() - 1) << month << " at scale " << scale;
      }
    }
  }
}

// Every grid line is as thick as every other: laid on whole device pixels, one pixel thick up to
// 1.5x and two from there, where a line that fell where it lay would be one pixel here and two
// there.
TEST_F(AtEveryScaleTest, GridLinesAreAllEquallyThick) {
  const qreal scale = Scale();
  const int expected = std::max(1, static_cast<int>(std::floor(scale + 0.5)));
  const QImage window = Window();
  for (StringGrid* grid : {Main().StringGrid1, Main().StringGrid2, Main().StringGrid3}) {
    QStyleOptionViewItem option;
    option.initFrom(grid);
    const QRgb line =
        static_cast<QRgb>(grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid)) |
        0xff000000u;
    // Scans just inside the first cell of the second column and of the second row, clear of the
    // texts, across the whole grid.
    const QPoint origin = grid->mapTo(&Main(), grid->ClientOrigin());
    const QRect cell = grid->CellRect({1, 1});
    const auto runs = [&](QPoint from, QPoint step, int length) {
      std::vector<int> found;
      int run = 0;
      for (int i = 0; i < length; ++i) {
        const QPoint at = from + step * i;
        if (window.pixel(at) == line) {
          ++run;
        } else if (run > 0) {
          found.push_back(run);
          run = 0;
        }
      }
      if (run > 0) found.push_back(run);
      return found;
    };
    const auto device = [&](int logical) { return static_cast<int>(std::floor(logical * scale)); };
    // The device pixel where a logical edge falls, which the client area ends before.
    const auto deviceEdge = [&](int logical) {
      return static_cast<int>(std::floor(logical * scale + 0.5));
    };
    const int scanX = device(origin.x() + cell.left() + 2);
    const int scanY = device(origin.y() + cell.top() + 2);
    const std::vector<int> across =
        runs({device(origin.x()), scanY}, {1, 0},
             deviceEdge(origin.x() + grid->ClientRect().width()) - device(origin.x()));
    const std::vector<int> down =
        runs({scanX, device(origin.y())}, {0, 1},
             deviceEdge(origin.y() + grid->ClientRect().height()) - device(origin.y()));
    // Every line between two cells is there; the line at the area's far edge may fall wholly
    // outside a clip that Qt rounds inwards. Every line that is drawn is whole.
    const auto columns = static_cast<std::size_t>(grid->Layout().columns);
    const auto rows = static_cast<std::size_t>(grid->Layout().rows);
    const std::string where =
        grid->objectName().toStdString() + " at scale " + std::to_string(scale);
    ASSERT_TRUE(across.size() == columns - 1 || across.size() == columns) << where;
    ASSERT_TRUE(down.size() == rows - 1 || down.size() == rows) << where;
    for (const std::vector<int>* lines : {&across, &down})
      for (int thickness : *lines)
        EXPECT_EQ(thickness, expected) << grid->objectName().toStdString() << " at scale " << scale;
  }
}

}  // namespace
}  // namespace dayvane::testing
