// SPDX-License-Identifier: GPL-3.0-or-later
// The author block and the web site that the program itself supplies fit their cells of the
// information window in the window font: no letter of them is cut off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "app_fixture.h"
#include "engine/author_entries.h"

namespace dayvane::testing {
namespace {

// The pixels a grid gives the text of a cell: the cell as far as the grid's frame leaves it in
// sight (a cell holds no icon or check box, so its text may take all of it), less the margin that
// the item view's style keeps at either side of a text.
int TextRoom(const StringGrid& grid, int column, int row) {
  const QRect cell =
      grid.CellRect({column, row}).intersected(QRect(QPoint(0, 0), grid.ClientRect().size()));
  QStyleOptionViewItem option;
  option.initFrom(&grid);
  option.rect = cell;
  const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, &grid) + 1;
  return cell.width() - 2 * margin;
}

int TextWidth(const StringGrid& grid, int column, int row) {
  return QFontMetrics(grid.font()).horizontalAdvance(grid.CellText({column, row}));
}

// A cell that "About Author" fills with an entry of the program's own choice.
struct SuppliedCell {
  const char* what;
  StringGrid* TForm2::*grid;
  int column;
  int row;
  std::string english;
  std::string russian;
  int room;  // the pixels for its text
};

std::string AuthorText(std::string_view entry) {
  return std::string(entry);
}

const std::vector<SuppliedCell>& SuppliedCells() {
  static const std::vector<SuppliedCell> cells = {
      {"name", &TForm2::StringGrid1, 1, 1, AuthorText(kAuthorEnglish.name),
       AuthorText(kAuthorRussian.name), 92},
      {"city", &TForm2::StringGrid1, 1, 2, AuthorText(kAuthorEnglish.city),
       AuthorText(kAuthorRussian.city), 92},
      {"country", &TForm2::StringGrid1, 1, 3, AuthorText(kAuthorEnglish.country),
       AuthorText(kAuthorRussian.country), 92},
      {"e-mail", &TForm2::StringGrid1, 1, 4, AuthorText(kAuthorEnglish.email),
       AuthorText(kAuthorRussian.email), 92},
      {"site", &TForm2::StringGrid3, 0, 4, " " + AuthorText(kWebSite), " " + AuthorText(kWebSite),
       132},
  };
  return cells;
}

class AuthorEntriesFitTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
 protected:
  void ShowAboutAuthor(bool russian) {
    Start();
    if (russian) Click(*Main().Image1);
    Click(*Main().Button4);
    QApplication::processEvents();
    ASSERT_TRUE(Information().isVisible());
  }
};

TEST_P(AuthorEntriesFitTest, EveryEntryOfTheProgramFitsItsCell) {
  const bool russian = GetParam();
  ShowAboutAuthor(russian);
  // The widths below hold for the window font; a stand-in font would measure something else.
  EXPECT_EQ(QFontInfo(Information().StringGrid1->font()).family(), "Liberation Sans");
  for (const SuppliedCell& cell : SuppliedCells()) {
    SCOPED_TRACE(cell.what);
    const StringGrid& grid = *(Information().*cell.grid);
    const std::string& entry = russian ? cell.russian : cell.english;
    ASSERT_EQ(grid.Cell(cell.column, cell.row), entry);
    EXPECT_EQ(TextRoom(grid, cell.column, cell.row), cell.room);
    EXPECT_LE(TextWidth(grid, cell.column, cell.row), cell.room) << '"' << entry << '"';
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, AuthorEntriesFitTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Russian" : "English";
                         });

// The measure sees a cut: texts that run past the room of their cells, among them the author
// entries that were cut before, and texts of the same cells that just fit.
TEST_F(AuthorEntriesFitTest, TheMeasureTellsACutTextFromOneThatFits) {
  ShowAboutAuthor(false);
  struct Case {
    const char* text;
    StringGrid* TForm2::*grid;
    int column;
    int row;
    bool fits;
  };
  const Case cases[] = {
      {" team@dayvane.invalid", &TForm2::StringGrid1, 1, 4, false},  // 114 pixels
      {" Команда Dayvane", &TForm2::StringGrid1, 1, 1, false},       // 94 pixels
      {" Команда Дэйвейн", &TForm2::StringGrid1, 1, 1, false},       // 94 pixels
      {" mail@dayvane.inv", &TForm2::StringGrid1, 1, 4, false},      // 93 pixels
      {" Бригада Дэйвейн", &TForm2::StringGrid1, 1, 1, true},        // 91 pixels
      {" https://dayvane.invalid/dayvane", &TForm2::StringGrid3, 0, 4, false},
      {" https://dayvane.invalid", &TForm2::StringGrid3, 0, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StringGrid& grid = *(Information().*c.grid);
    grid.SetCell(c.column, c.row, c.text);
    EXPECT_EQ(TextWidth(grid, c.column, c.row) <= TextRoom(grid, c.column, c.row), c.fits)
        << TextWidth(grid, c.column, c.row) << " pixels";
  }
}

}  // namespace
}  // namespace dayvane::testing
