// SPDX-License-Identifier: GPL-3.0-or-later
// The information window: its layout, "About Year" and "About Author".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QTest>

#include "app_fixture.h"
#include "engine/author_entries.h"

namespace dayvane::testing {
namespace {

// Everything the information window shows.
struct InfoContents {
  std::vector<std::string> captions;  // upper table, column 0
  std::vector<std::string> values;    // upper table, column 1
  std::string heading;                // the label over the two lower tables
  std::vector<std::string> numbers;   // lower left table
  std::vector<std::string> names;     // lower right table
  // Compares the members one by one, so a single EXPECT_EQ covers the whole window, including
  // cells that should have stayed as they were.
  friend bool operator==(const InfoContents&, const InfoContents&) = default;
};

// Puts quotes around each cell, because many expected texts differ only by a leading space, or by
// a space against an empty cell.
void PrintColumn(const char* title, const std::vector<std::string>& cells, std::ostream* os) {
  *os << "\n  " << title << ":";
  for (const std::string& cell : cells) *os << " \"" << cell << "\"";
}

// GoogleTest finds this by argument-dependent lookup and uses it to print both sides of a failed
// comparison as readable columns.
void PrintTo(const InfoContents& contents, std::ostream* os) {
  PrintColumn("captions", contents.captions, os);
  PrintColumn("values", contents.values, os);
  *os << "\n  heading: \"" << contents.heading << "\"";
  PrintColumn("numbers", contents.numbers, os);
  PrintColumn("names", contents.names, os);
}

// Written by "About Year" before it reads the year text, so these captions are also expected after
// a failed conversion.
const std::vector<std::string> kYearCaptions{"Year", "Number of Days", "Symbol", "Color",
                                             "Element"};
const std::vector<std::string> kYearCaptionsRussian{"Год", "Кол-во дней", "Символ", "Цвет",
                                                    "Элемент"};
// Row 3 is empty here because its text depends on the year; EraNamesWithCycle fills it in.
const std::vector<std::string> kEraNames{" in Old Christian calendar", " in Jewish calendar",
                                         " in Chinese calendar", "", " in Buddhistic calendar"};

// The era names of the lower right table with the cycle text in row 3.
std::vector<std::string> EraNamesWithCycle(const std::string& cycleText) {
  // Works on a copy, so the shared list keeps its empty row 3 for the next case.
  std::vector<std::string> names = kEraNames;
  names[3] = cycleText;
  return names;
}

// A string_view does not convert to std::string implicitly, so the entries need this step before
// they can stand in a list of strings or be joined with one.
std::string Entry(std::string_view entry) {
  return std::string(entry);
}

// The author's entries are taken from the program's own constants, so a change there needs no
// change here. They already bring their leading space, as AuthorEntriesBeginWithOneSpace checks,
// while the web site gets its space added here. Row 3 of both lower tables is a single space and
// not an empty cell, which later tests rely on.
InfoContents AuthorContentsEnglish() {
  return {{"AUTHOR:", "Name", "City", "Country", "E-mail"},
          {" ", Entry(kAuthorEnglish.name), Entry(kAuthorEnglish.city),
           Entry(kAuthorEnglish.country), Entry(kAuthorEnglish.email)},
          "About program:",
          {" NAME", " Version", " Created", " ", " Site"},
          {" \"Dayvane\"", " 4", " 24 January 2004", " ", " " + Entry(kWebSite)}};
}

// The same rows as in English with the words translated; "E-mail", the program's name and its
// version stay the same in both languages.
InfoContents AuthorContentsRussian() {
  return {{"АВТОР:", "Имя", "Город", "Страна", "E-mail"},
          {" ", Entry(kAuthorRussian.name), Entry(kAuthorRussian.city),
           Entry(kAuthorRussian.country), Entry(kAuthorRussian.email)},
          "О программе:",
          {" Назван.", " Версия", " Создан.", " ", " Сайт"},
          {" \"Dayvane\"", " 4", " 24 Января 2004", " ", " " + Entry(kWebSite)}};
}

// The window before anything has been written into it.
InfoContents EmptyContents() {
  // Five rows in each column, as Shown() reads them. The heading is not empty but holds three
  // dots.
  const std::vector<std::string> empty(5, "");
  return {empty, empty, "...", empty, empty};
}

// Drives the program through its main window and reads the result back from the information
// window's widgets. A test calls Start() before it uses either window, and ActivateMain() before
// it clicks in the main window again once the information window has been shown.
class InformationTest : public ProgramTest {
 protected:
  // Reads the widgets anew on each call, so a result taken earlier does not follow later changes.
  // Cells are addressed as column, then row: the upper table gives two columns, the lower tables
  // one each.
  InfoContents Shown() {
    TForm2& window = Information();
    InfoContents contents;
    for (int row = 0; row < 5; ++row) {
      contents.captions.push_back(window.StringGrid1->Cell(0, row));
      contents.values.push_back(window.StringGrid1->Cell(1, row));
      contents.numbers.push_back(window.StringGrid2->Cell(0, row));
      contents.names.push_back(window.StringGrid3->Cell(0, row));
    }
    contents.heading = window.Label1->Caption();
    return contents;
  }

  // Real clicks on the two buttons of the main window; the information window then becomes
  // active as a shown window does.
  void ClickAboutYear() {
    Click(*Main().Button3);
    // Handles the events still queued after the click, so that showing and activating the window
    // is done before the test looks at it.
    QApplication::processEvents();
  }
  void ClickAboutAuthor() {
    Click(*Main().Button4);
    QApplication::processEvents();
  }

  // The user clicks back into the main window.
  void ActivateMain() {
    Main().activateWindow();
    // Activation goes through the window system and may arrive late, so this waits for it instead
    // of checking once. A failed ASSERT here ends only this helper; the calling test runs on with
    // the failure recorded.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Main(); }));
  }

  // October 2004 in the month picker.
  void ShowOctober() { PressMonth(4, 1); }

  // Puts a year text into the box while the focus is elsewhere, so that no exit takes it over:
  // the year box's text as "About Year" reads it when the page still shows an earlier year.
  void PlaceYearTextWithoutExit(const std::string& text) {
    // With the focus in the box, the next click would make the box's exit read the text first, and
    // the test would no longer reach the button's own reading of it.
    ASSERT_NE(QApplication::focusWidget(), Main().Edit1);
    Main().Edit1->SetText(text);
  }
};

// ---------------------------------------------------------------------------------------------
// Layout

TEST_F(InformationTest, WindowIsCreatedHiddenWithItsTitleAndClientArea) {
  // The window exists from the start, which is why its contents can be checked before any click.
  // Both tables and heading must still be in their initial state.
  Start();
  EXPECT_FALSE(Information().isVisible());
  EXPECT_EQ(Information().Caption(), "Information about");
  EXPECT_EQ(Information().objectName(), "Form2");
  EXPECT_EQ(Information().width(), 214);
  EXPECT_EQ(Information().height(), 296);
  EXPECT_EQ(Shown(), EmptyContents());
  EXPECT_TRUE(Information().Label1->font().bold());
}

struct GridShape {
  const char* name;
  friend void PrintTo(const GridShape& c, std::ostream* out) { *out << c.name; }
  QRect geometry;
  int columns;
  int fixedColumns;
  // The pitch of the columns is one more than this: with 98, column 1 of the upper table starts at
  // pixel 99.
  int cellWidth;  // without the grid line
};

class InformationGridTest : public InformationTest,
                            public ::testing::WithParamInterface<GridShape> {};

// Checks the place of each column's left edge and each row's top edge, not only the counts, since
// a wrong line width would add up over the cells. Rows are 25 pixels apart in all three grids.
TEST_P(InformationGridTest, GridHasItsPlaceSizeAndCellPitch) {
  const GridShape& shape = GetParam();
  Start();
  // The case's name is also the widget's object name, so it serves both the lookup and the test's
  // title.
  auto* grid = Information().findChild<StringGrid*>(shape.name);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->geometry(), shape.geometry);
  EXPECT_EQ(grid->Layout().columns, shape.columns);
  EXPECT_EQ(grid->Layout().rows, 5);
  EXPECT_EQ(grid->Layout().fixedColumns, shape.fixedColumns);
  for (int column = 0; column < shape.columns; ++column)
    EXPECT_EQ(grid->CellRect({column, 0}).left(), column * (shape.cellWidth + 1));
  for (int row = 0; row < 5; ++row) EXPECT_EQ(grid->CellRect({0, row}).top(), row * 25);
  // The last cell ends at the client edge; only its trailing grid line is cut off.
  EXPECT_EQ(grid->CellRect({shape.columns - 1, 0}).right() + 1, grid->ClientRect().width());
}

// The client width expected from the last cell is 4 pixels less than the grid's width. In
// StringGrid1 column 1 starts at 99 and is 98 wide, so it ends at 197 of 201. Only this grid has a
// fixed column, the one with the captions.
INSTANTIATE_TEST_SUITE_P(
    Grids, InformationGridTest,
    ::testing::Values(GridShape{"StringGrid1", QRect(8, 8, 201, 129), 2, 1, 98},
                      GridShape{"StringGrid2", QRect(8, 161, 54, 128), 1, 0, 50},
                      GridShape{"StringGrid3", QRect(67, 160, 142, 128), 1, 0, 138}),
    [](const ::testing::TestParamInfo<GridShape>& info) { return info.param.name; });

TEST_F(InformationTest, HeadingStandsUnderTheUpperTable) {
  Start();
  EXPECT_EQ(Information().Label1->pos(), QPoint(9, 144));
  EXPECT_EQ(Information().Label1->Caption(), "...");
}

// A press on the last, partly cut-off cell of a grid moves the highlight there without
// scrolling the grid: every cell stays where it is drawn.
struct CutOffCellCase {
  // This is the test's title; the member below is the object name by which the grid is found.
  const char* name;
  const char* grid;
  GridCell cell;
};

void PrintTo(const CutOffCellCase& c, std::ostream* os) {
  *os << c.name;
}

class InformationCutOffCellTest : public InformationTest,
                                  public ::testing::WithParamInterface<CutOffCellCase> {};

// Takes a picture of the grid before and after the press and compares them pixel by pixel. A
// scroll of even one pixel would move text and grid lines outside the pressed cell and so be
// noticed.
TEST_P(InformationCutOffCellTest, PressOnTheLastCellDoesNotScroll) {
  const CutOffCellCase& c = GetParam();
  Start();
  // Shows the window and fills all three tables, so there is text whose movement can be seen.
  ClickAboutAuthor();
  auto* grid = Information().findChild<StringGrid*>(c.grid);
  ASSERT_NE(grid, nullptr);
  const QImage before = grid->grab().toImage();
  // CellRect counts from the client area, while the picture and the mouse click count from the
  // widget's corner; the client origin makes up the difference.
  const QRect cell = grid->CellRect(c.cell).translated(grid->ClientOrigin());
  // The cell that had the keyboard's focus frame before loses it.
  const GridCell framedBefore = grid->SelectedCell();
  // A negative column means that no cell was selected. The empty rectangle then contains no point,
  // so nothing extra is left out of the comparison.
  const QRect framed = framedBefore.column < 0
                           ? QRect()
                           : grid->CellRect(framedBefore).translated(grid->ClientOrigin());
  // Ten pixels in from the top left corner lies in the part of the cell that is drawn, away from
  // the edge that is cut off.
  QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(10, 10));
  QApplication::processEvents();
  EXPECT_EQ(grid->SelectedCell(), c.cell);
  EXPECT_TRUE(grid->IsHighlighted(c.cell));
  // Only the pressed cell's pixels and the old focus frame changed: nothing moved.
  const QImage after = grid->grab().toImage();
  // Equal sizes keep the pixel reads below within both pictures.
  ASSERT_EQ(after.size(), before.size());
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (!cell.contains(x, y) && !framed.contains(x, y)) {
        // ASSERT ends the test at the first differing pixel; after a scroll, EXPECT would report
        // thousands of them.
        ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << "at " << x << ", " << y;
      }
    }
  }
}

// Cells are given as column and row, so {1, 4} is the last value in the upper table. Its column 0
// is the fixed one.
INSTANTIATE_TEST_SUITE_P(
    Cells, InformationCutOffCellTest,
    ::testing::Values(CutOffCellCase{"UpperTableValueColumn", "StringGrid1", {1, 4}},
                      CutOffCellCase{"LowerLeftLastRow", "StringGrid2", {0, 4}},
                      CutOffCellCase{"LowerRightLastRow", "StringGrid3", {0, 4}}),
    [](const ::testing::TestParamInfo<CutOffCellCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Showing and closing

TEST_F(InformationTest, ClosingOnlyHidesAndTheNextClickShowsItAgain) {
  // Closing has to leave the window object and its cells alive, because later clicks write into
  // the same window. The second half shows that it can come back with other contents.
  Start();
  ClickAboutAuthor();
  ASSERT_TRUE(Information().isVisible());
  EXPECT_TRUE(Information().close());
  EXPECT_FALSE(Information().isVisible());
  EXPECT_TRUE(Main().isVisible());
  EXPECT_EQ(Shown(), AuthorContentsEnglish());  // the contents survive while hidden
  ActivateMain();
  ClickAboutYear();
  EXPECT_TRUE(Information().isVisible());
  EXPECT_EQ(Shown().heading, "2004 year is:");
}

// Showing the window again must not disturb a user who has moved it. The click still rewrites the
// contents, as the heading shows, but position and active window stay as they were.
TEST_F(InformationTest, WindowAlreadyVisibleStaysWhereItIsAndIsNotRaised) {
  Start();
  ClickAboutAuthor();
  Information().move(100, 120);
  // Read back after the move, so the test compares with where the window really is and not with
  // the numbers asked for.
  const QPoint placed = Information().pos();
  ActivateMain();
  ClickAboutYear();
  EXPECT_EQ(Information().pos(), placed);
  EXPECT_EQ(QApplication::activeWindow(), &Main());
  EXPECT_EQ(Shown().heading, "2004 year is:");
}

// Being non-modal is checked in two ways: by the window's own flag and by pressing a month in the
// main window while the information window is open.
TEST_F(InformationTest, MainWindowStaysUsableWhileTheWindowIsShown) {
  Start();
  ClickAboutYear();
  ASSERT_TRUE(Information().isVisible());
  EXPECT_FALSE(Information().isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ActivateMain();
  // Gives month 3, where ShowOctober's arguments 4 and 1 give month 10: the second argument is
  // worth six months.
  PressMonth(3, 0);
  EXPECT_EQ(State().curMonth, 3);
}

TEST_F(InformationTest, TitleDoesNotChangeWithTheLanguage) {
  Start();
  // A click on this image switches the program from English, in which it starts, to Russian.
  Click(*Main().Image1);
  ClickAboutYear();
  EXPECT_EQ(Information().Caption(), "Information about");
}

// ---------------------------------------------------------------------------------------------
// About Year: years typed into the box and taken over by the click's focus move

struct AboutYearCase {
  const char* name;
  friend void PrintTo(const AboutYearCase& c, std::ostream* out) { *out << c.name; }
  // Kept as text, because the tests also check that the box still holds exactly what was typed.
  const char* yearText;
  bool russian;
  // From October on, the first two era numbers are one higher: for 2004 they go from 7512 and 5764
  // to 7513 and 5765, while the others stay.
  bool octoberShown;
  InfoContents expected;
};

class AboutYearTest : public InformationTest,
                      public ::testing::WithParamInterface<AboutYearCase> {};

// Language and month are set before the year is typed, so it is the click on "About Year" that
// takes the focus out of the box and makes the program take the year over.
TEST_P(AboutYearTest, TypedYearIsTakenOverAndDescribed) {
  const AboutYearCase& c = GetParam();
  Start();
  if (c.russian) Click(*Main().Image1);
  if (c.octoberShown) ShowOctober();
  TypeYear(c.yearText);
  ClickAboutYear();
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(errors_.messages.empty()) << errors_.messages.front();
  EXPECT_TRUE(Information().isVisible());
  EXPECT_EQ(Shown(), c.expected);
  EXPECT_EQ(Main().Edit1->Text(), c.yearText);  // the rounded year is never written back
  // The page stays on the month it showed, June after a plain start, although the year has
  // changed.
  EXPECT_EQ(State().curMonth, c.octoberShown ? 10 : 6);
}

// The era numbers are the year plus 5508, 3760, 2698 and 544. The cycle text comes from the third:
// for 2004 it is 4702, which is 78 times 60 with 22 left over, so it reads year 23 of cycle 78.
// Year -2697 gives 1, hence year 2 of cycle 0, and -2698 gives 0, where the text is empty. Halves
// go to the even year: 2004.5 becomes 2004 and 2005.5 becomes 2006.
INSTANTIATE_TEST_SUITE_P(
    Years, AboutYearTest,
    ::testing::Values(AboutYearCase{"Year2004JanuaryToSeptember",
                                    "2004",
                                    false,
                                    false,
                                    {kYearCaptions,
                                     {" 2004", " 366", " Monkey", " Blue", " Wood"},
                                     "2004 year is:",
                                     {"7512", "5764", "4702", "", "2548"},
                                     EraNamesWithCycle("  (23 year of 78 cycle)")}},
                      AboutYearCase{"Year2004OctoberToDecember",
                                    "2004",
                                    false,
                                    true,
                                    {kYearCaptions,
                                     {" 2004", " 366", " Monkey", " Blue", " Wood"},
                                     "2004 year is:",
                                     {"7513", "5765", "4702", "", "2548"},
                                     EraNamesWithCycle("  (23 year of 78 cycle)")}},
                      AboutYearCase{"Year2004Russian",
                                    "2004",
                                    true,
                                    false,
                                    {kYearCaptionsRussian,
                                     {" 2004", " 366", " Обезьяна", " Синий", " Дерево"},
                                     "2004 год в других календарях:",
                                     {"7512", "5764", "4702", "", "2548"},
                                     {" от Сотв.Мира (Христиан.)", " от Сотв.Мира (Иудаизм)",
                                      " по Китайскому календ.", "  (23 год 78 -ого цикла)",
                                      " по Буддийскому календ."}}},
                      AboutYearCase{"Year2000",
                                    "2000",
                                    false,
                                    false,
                                    {kYearCaptions,
                                     {" 2000", " 366", " Dragon", " White", " Metal"},
                                     "2000 year is:",
                                     {"7508", "5760", "4698", "", "2544"},
                                     EraNamesWithCycle("  (19 year of 78 cycle)")}},
                      AboutYearCase{"Year1984",
                                    "1984",
                                    false,
                                    false,
                                    {kYearCaptions,
                                     {" 1984", " 366", " Mouse", " Blue", " Wood"},
                                     "1984 year is:",
                                     {"7492", "5744", "4682", "", "2528"},
                                     EraNamesWithCycle("  (3 year of 78 cycle)")}},
                      AboutYearCase{"Year0",
                                    "0",
                                    false,
                                    false,
                                    {kYearCaptions,
                                     {" 0", " 366", " Monkey", " White", " Metal"},
                                     "0 year is:",
                                     {"5508", "3760", "2698", "", "544"},
                                     EraNamesWithCycle("  (59 year of 44 cycle)")}},
                      AboutYearCase{"Year0OctoberToDecember",
                                    "0",
                                    false,
                                    true,
                                    {kYearCaptions,
                                     {" 0", " 366", " Monkey", " White", " Metal"},
                                     "0 year is:",
                                     {"5509", "3761", "2698", "", "544"},
                                     EraNamesWithCycle("  (59 year of 44 cycle)")}},
                      AboutYearCase{"YearMinus1FollowsTheSameCycles",
                                    "-1",
                                    false,
                                    false,
                                    {kYearCaptions,
                                     {" -1", " 365", " Sheep", " Yellow", " Soil"},
                                     "-1 year is:",
                                     {"5507", "3759", "2697", "", "543"},
                                     EraNamesWithCycle("  (58 year of 44 cycle)")}},
                      AboutYearCase{"YearMinus2697IsTheFirstCycle",
                                    "-2697",
                                    false,
                                    false,
                                    {kYearCaptions,
                                     {" -2697", " 365", " Pig", " Black", " Water"},
                                     "-2697 year is:",
                                     {"2811", "1063", "1", "", "-2153"},
                                     EraNamesWithCycle("  (2 year of 0 cycle)")}},
                      AboutYearCase{"YearMinus2698HasNoCycle",
                                    "-2698",
                                    false,
                                    false,
                                    {kYearCaptions,
                                     {" -2698", " 365", " Dog", " Black", " Water"},
                                     "-2698 year is:",
                                     {"2810", "1062", "0", "", "-2154"},
                                     EraNamesWithCycle("")}},
                      AboutYearCase{"HalfYearRoundsDownToEven",
                                    "2004.5",
                                    false,
                                    false,
                                    {kYearCaptions,
                                     {" 2004", " 366", " Monkey", " Blue", " Wood"},
                                     "2004 year is:",
                                     {"7512", "5764", "4702", "", "2548"},
                                     EraNamesWithCycle("  (23 year of 78 cycle)")}},
                      AboutYearCase{"HalfYearRoundsUpToEven",
                                    "2005.5",
                                    false,
                                    false,
                                    {kYearCaptions,
                                     {" 2006", " 365", " Dog", " Red", " Fire"},
                                     "2006 year is:",
                                     {"7514", "5766", "4704", "", "2550"},
                                     EraNamesWithCycle("  (25 year of 78 cycle)")}}),
    [](const ::testing::TestParamInfo<AboutYearCase>& info) { return info.param.name; });

// With a comma as separator, "2005,5" is a number and rounds to the even year 2006. The failure
// cases further down show the reverse, a comma refused where the point is the separator.
TEST_F(InformationTest, AboutYearReadsTheLocaleDecimalSeparator) {
  Start(kMidJune2004, ',');
  TypeYear("2005,5");
  ClickAboutYear();
  EXPECT_TRUE(errors_.messages.empty());
  EXPECT_EQ(Shown().values[0], " 2006");
  EXPECT_EQ(Shown().heading, "2006 year is:");
}

// The most negative year has no month page, so the box's exit cannot take it over; the click
// then finds it in the box while the page still shows June 2004.
TEST_F(InformationTest, MostNegativeYearLeftInTheBoxCompletesWithoutOverflow) {
  Start();
  // Shows the author block first, which is why row 3 of the numbers is expected to hold a space
  // below.
  ClickAboutAuthor();
  ActivateMain();
  PlaceYearTextWithoutExit("-2147483648");
  ClickAboutYear();
  EXPECT_TRUE(errors_.messages.empty());
  // All four sums stay in range because they add to the lowest 32-bit value: -2147483648 plus 5508
  // is -2147478140. The third number is not positive, so there is no cycle text.
  EXPECT_EQ(Shown(),
            (InfoContents{kYearCaptions,
                          {" -2147483648", " 366", " Mouse", " Black", " Water"},
                          "-2147483648 year is:",
                          {"-2147478140", "-2147479888", "-2147480950", " ", "-2147483104"},
                          EraNamesWithCycle("")}));
  // The page keeps its own year; the year described comes only from the box.
  EXPECT_EQ(State().curYear, 2004);
}

TEST_F(InformationTest, AboutYearRefreshesTheMonthPageFirst) {
  Start();
  ClickAboutAuthor();
  ActivateMain();
  // Spoils one cell of the month page. It can read 17 again only if the click redraws the page.
  Main().StringGrid1->SetCell(3, 3, "x");
  PlaceYearTextWithoutExit("1999");
  ClickAboutYear();
  // 1 June 2004 was a Tuesday. With Monday in column 0 and the days starting in row 1, the 17th
  // falls in column 3, row 3.
  EXPECT_EQ(Main().StringGrid1->Cell(3, 3), "17");  // 17 June 2004, a Thursday
  EXPECT_EQ(State().curYear, 2004);                 // the page is not the year described
  EXPECT_EQ(Shown().heading, "1999 year is:");
}

// The marker would be lost if the handler wrote anything into that row, even an empty text. This
// is why the row's expected value elsewhere depends on what was shown before.
TEST_F(InformationTest, AboutYearNeverWritesRowThreeOfTheLowerLeftTable) {
  Start();
  Information().StringGrid2->SetCell(0, 3, "marker");
  ClickAboutYear();
  EXPECT_EQ(Shown().numbers, (std::vector<std::string>{"7512", "5764", "4702", "marker", "2548"}));
}

// The counterpart to the marker test with real contents: "About Author" leaves a space in row 3,
// so the expected number there is " " and not the "" of a first click.
TEST_F(InformationTest, AboutYearAfterAboutAuthorKeepsTheSpaceOfRowThree) {
  Start();
  ClickAboutAuthor();
  ActivateMain();
  ClickAboutYear();
  EXPECT_EQ(Shown(), (InfoContents{kYearCaptions,
                                   {" 2004", " 366", " Monkey", " Blue", " Wood"},
                                   "2004 year is:",
                                   {"7512", "5764", "4702", " ", "2548"},
                                   EraNamesWithCycle("  (23 year of 78 cycle)")}));
}

// The texts are written at the click and not kept in step with the language, so an open window
// stays in the old language until a button is pressed again.
TEST_F(InformationTest, LanguageSwitchDoesNotRewriteTheWindowButTheNextClickDoes) {
  Start();
  ClickAboutYear();
  // Brings the main window back to the front, since the image to be clicked belongs to it.
  ActivateMain();
  Click(*Main().Image1);
  EXPECT_EQ(Shown().heading, "2004 year is:");
  EXPECT_EQ(Shown().captions, kYearCaptions);
  ClickAboutYear();
  EXPECT_EQ(Shown().heading, "2004 год в других календарях:");
  EXPECT_EQ(Shown().captions, kYearCaptionsRussian);
}

// ---------------------------------------------------------------------------------------------
// About Year: failures leave what was already written. The window holds the author block
// first, so that every cell not yet reached shows it still. The year text stands in the box
// while the focus is elsewhere, so no exit takes it over and the click reaches the handler.

struct AboutYearFailureCase {
  const char* name;
  friend void PrintTo(const AboutYearFailureCase& c, std::ostream* out) { *out << c.name; }
  const char* yearText;
  bool octoberShown;
  // The only message expected; a second one would mean that the box's exit had tried to read the
  // text as well.
  const char* message;
  // The whole window after the failure, a mix of new cells and the author block, which shows how
  // far the handler got.
  InfoContents expected;
};

// The author block with the upper table's captions of "About Year" written over it.
InfoContents AuthorThenYearCaptions() {
  // The state after a failed conversion: the captions are already in the year's form, while
  // values, heading and both lower tables are still the author's.
  InfoContents contents = AuthorContentsEnglish();
  contents.captions = kYearCaptions;
  return contents;
}

// For failures after the conversion. The caller gives the values and heading reached so far; the
// lower tables stay the author's, since their numbers come later.
InfoContents AuthorThenYearUpTo(std::vector<std::string> values, std::string heading) {
  InfoContents contents = AuthorThenYearCaptions();
  contents.values = std::move(values);
  contents.heading = std::move(heading);
  return contents;
}

class AboutYearFailureTest : public InformationTest,
                             public ::testing::WithParamInterface<AboutYearFailureCase> {};

// October is chosen before the author block is shown, and the year text is placed last, with the
// main window active and the focus outside the box. The click then meets the text for the first
// time in the handler.
TEST_P(AboutYearFailureTest, YearTextLeftInTheBoxFailsAtItsStep) {
  const AboutYearFailureCase& c = GetParam();
  Start();
  if (c.octoberShown) ShowOctober();
  ClickAboutAuthor();
  ActivateMain();
  PlaceYearTextWithoutExit(c.yearText);
  ClickAboutYear();
  EXPECT_EQ(errors_.messages, std::vector<std::string>{c.message});
  EXPECT_TRUE(Information().isVisible());
  EXPECT_EQ(Shown(), c.expected);
  EXPECT_EQ(Main().Edit1->Text(), c.yearText);
  EXPECT_EQ(State().curYear, 2004);
}

// The cases follow the handler's order. Unreadable texts, 1E19 (above the 64-bit limit of about
// 9.22E18) and 3000000000 (above 2147483647) fail before any value is written. 2147483248 fails
// with only the year written. 2147478139 plus 5508 is exactly 2147483647, so the extra one for
// October overflows, and 2147478140 overflows even in June. In these last two the upper table and
// the heading are already complete.
INSTANTIATE_TEST_SUITE_P(
    Failures, AboutYearFailureTest,
    ::testing::Values(
        AboutYearFailureCase{"EmptyBox", "", false, "'' is not a valid floating point value",
                             AuthorThenYearCaptions()},
        AboutYearFailureCase{"NotANumber", "2004x", false,
                             "'2004x' is not a valid floating point value",
                             AuthorThenYearCaptions()},
        AboutYearFailureCase{"CommaWhereThePointIsTheSeparator", "2004,5", false,
                             "'2004,5' is not a valid floating point value",
                             AuthorThenYearCaptions()},
        AboutYearFailureCase{"OutsideTheSixtyFourBitRange", "1E19", false,
                             "Invalid floating point operation", AuthorThenYearCaptions()},
        AboutYearFailureCase{"OutsideTheThirtyTwoBitRange", "3000000000", false,
                             "Range check error", AuthorThenYearCaptions()},
        AboutYearFailureCase{
            "LeapYearTestOverflows", "2147483248", false, "Integer overflow",
            AuthorThenYearUpTo({" 2147483248", Entry(kAuthorEnglish.name),
                                Entry(kAuthorEnglish.city), Entry(kAuthorEnglish.country),
                                Entry(kAuthorEnglish.email)},
                               "About program:")},
        AboutYearFailureCase{
            "OldChristianYearOverflowsWithTheMonthCorrection", "2147478139", true,
            "Integer overflow",
            AuthorThenYearUpTo({" 2147478139", " 365", " Rabbit", " Yellow", " Soil"},
                               "2147478139 year is:")},
        AboutYearFailureCase{
            "OldChristianYearOverflowsBeyondTheLastYear", "2147478140", false, "Integer overflow",
            AuthorThenYearUpTo({" 2147478140", " 366", " Dragon", " White", " Metal"},
                               "2147478140 year is:")}),
    [](const ::testing::TestParamInfo<AboutYearFailureCase>& info) { return info.param.name; });

// The same year that fails in October succeeds in June, one step below the overflow: 2147478139
// plus 5508 is 2147483647. The third number, 2147480837, is 35791347 times 60 with 17 left over,
// hence year 18.
TEST_F(InformationTest, LastYearWithoutTheMonthCorrectionReachesTheTopOfTheRange) {
  Start();
  ClickAboutAuthor();
  ActivateMain();
  PlaceYearTextWithoutExit("2147478139");
  ClickAboutYear();
  EXPECT_TRUE(errors_.messages.empty());
  EXPECT_EQ(Shown(), (InfoContents{kYearCaptions,
                                   {" 2147478139", " 365", " Rabbit", " Yellow", " Soil"},
                                   "2147478139 year is:",
                                   {"2147483647", "2147481899", "2147480837", " ", "2147478683"},
                                   EraNamesWithCycle("  (18 year of 35791347 cycle)")}));
}

// Typed into the box and left with Tab, an unreadable year fails on the box's exit and stays
// in the box; the click then fails on it once more at the conversion.
TEST_F(InformationTest, YearLeftWithAFailedExitFailsAgainAtTheConversion) {
  // The author block is shown first so that the final comparison can tell written cells from
  // untouched ones.
  Start();
  ClickAboutAuthor();
  ActivateMain();
  TypeYear("3000000000");
  // Leaves the box before the button is clicked. The exit fails here, and the click that follows
  // no longer has an exit to run.
  QTest::keyClick(Main().Edit1, Qt::Key_Tab);
  ASSERT_EQ(errors_.messages, std::vector<std::string>{"Range check error"});
  ClickAboutYear();
  // Two equal messages: one from the exit and one from the button's own conversion. The captions
  // written over the author block show that the handler did run the second time.
  EXPECT_EQ(errors_.messages, (std::vector<std::string>{"Range check error", "Range check error"}));
  EXPECT_EQ(Shown(), AuthorThenYearCaptions());
}

// With the focus in the box, the click first leaves the box; its failed exit abandons the
// click before the handler runs.
TEST_F(InformationTest, ClickWhoseExitFailsIsAbandonedBeforeTheWindowOpens) {
  // Contrast this with the test above: here the focus is still in the box at the click, so there
  // is one message and not two, and the window stays hidden with its initial contents.
  Start();
  TypeYear("abc");
  ClickAboutYear();
  EXPECT_EQ(errors_.messages,
            std::vector<std::string>{"'abc' is not a valid floating point value"});
  EXPECT_FALSE(Information().isVisible());
  EXPECT_EQ(Shown(), EmptyContents());
}

// ---------------------------------------------------------------------------------------------
// About Author

struct AuthorLanguage {
  const char* name;
  friend void PrintTo(const AuthorLanguage& c, std::ostream* out) { *out << c.name; }
  bool russian;
  // A function and not a finished value; the test calls it when it compares.
  InfoContents (*expected)();
};

// What the window showed before: nothing, the same contents, or About Year's.
enum class ShownBefore { Nothing, AboutAuthor, AboutYear };

struct ShownBeforeCase {
  const char* name;
  friend void PrintTo(const ShownBeforeCase& c, std::ostream* out) { *out << c.name; }
  ShownBefore what;
};

// Runs with the pairs that Combine makes: two languages times three earlier states, six tests in
// all.
class AboutAuthorTest
    : public InformationTest,
      public ::testing::WithParamInterface<std::tuple<AuthorLanguage, ShownBeforeCase>> {};

// Whatever stood there before, the result must be the same, so no cell may be left over from
// "About Year", such as an era name or the cycle text.
TEST_P(AboutAuthorTest, WritesTheAuthorAndProgramBlocksOverWhateverWasShown) {
  const auto& [language, before] = GetParam();
  Start();
  // The language is switched before the first click, so earlier and later contents are in the same
  // language.
  if (language.russian) Click(*Main().Image1);
  if (before.what != ShownBefore::Nothing) {
    if (before.what == ShownBefore::AboutAuthor) ClickAboutAuthor();
    if (before.what == ShownBefore::AboutYear) ClickAboutYear();
    // Needed only if a window was opened before, since that window is then the active one.
    ActivateMain();
  }
  ClickAboutAuthor();
  EXPECT_TRUE(errors_.messages.empty());
  EXPECT_TRUE(Information().isVisible());
  EXPECT_EQ(Shown(), language.expected());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AboutAuthorTest,
    ::testing::Combine(
        ::testing::Values(AuthorLanguage{"English", false, AuthorContentsEnglish},
                          AuthorLanguage{"Russian", true, AuthorContentsRussian}),
        ::testing::Values(ShownBeforeCase{"FirstClick", ShownBefore::Nothing},
                          ShownBeforeCase{"SecondClickInARow", ShownBefore::AboutAuthor},
                          ShownBeforeCase{"AfterAboutYear", ShownBefore::AboutYear})),
    [](const ::testing::TestParamInfo<AboutAuthorTest::ParamType>& info) {
      // Joins both names, for example "EnglishFirstClick". GoogleTest needs names that are unique
      // and made of letters, digits or underscores.
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// The text would fail any conversion, so the empty message list shows that the handler does not
// look at the box. Its text must also still be there afterwards.
TEST_F(InformationTest, AboutAuthorDoesNotReadTheYearBox) {
  Start();
  QTest::keyClick(Main().Edit1, Qt::Key_Tab);  // the focus leaves the box with its year taken
  PlaceYearTextWithoutExit("not a year");
  ClickAboutAuthor();
  EXPECT_TRUE(errors_.messages.empty());
  EXPECT_EQ(Shown(), AuthorContentsEnglish());
  EXPECT_EQ(Main().Edit1->Text(), "not a year");
}

// Needs no Start(), as it looks only at constants. The expected author blocks take these entries
// as they are and rely on the space being part of them.
TEST_F(InformationTest, AuthorEntriesBeginWithOneSpace) {
  for (const AuthorEntries& author : {kAuthorEnglish, kAuthorRussian}) {
    for (std::string_view entry : {author.name, author.city, author.country, author.email}) {
      // Two characters are needed before entry[1] may be read; it also rules out an entry that is
      // only a space.
      ASSERT_GE(entry.size(), 2u);
      EXPECT_EQ(entry[0], ' ') << entry;
      EXPECT_NE(entry[1], ' ') << entry;
    }
  }
}

// "About Author" uses nothing from the month page, yet it redraws it just as "About Year" does.
TEST_F(InformationTest, AboutAuthorRefreshesTheMonthPageFirst) {
  Start();
  Main().StringGrid1->SetCell(3, 3, "x");
  // A cell with no day in June 2004: the 30th falls in row 5. The redraw must therefore also clear
  // empty cells and not only write the numbers.
  Main().StringGrid1->SetCell(6, 6, "y");
  ClickAboutAuthor();
  EXPECT_EQ(Main().StringGrid1->Cell(3, 3), "17");
  EXPECT_EQ(Main().StringGrid1->Cell(6, 6), "");
}

}  // namespace
}  // namespace dayvane::testing
