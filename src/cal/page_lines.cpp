// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/page_lines.h"

#include "cal/text_width.h"
#include "engine/iso_week.h"
#include "engine/number_text.h"
#include "engine/text_entry.h"

namespace dayvane {

namespace {

// Writes a laid-out month page as text lines of one visible width. The page is walked sideways:
// each output line is a weekday, and each step along it is a week column. DayCellText fills every
// cell to two columns, blank, plain or reversed, and UsedColumns tells PageLines where the week
// numbers stop.
constexpr std::size_t kCellColumns = 2;
constexpr const char* kReverseVideo = "\x1b[7m";
constexpr const char* kNormalVideo = "\x1b[27m";

bool IsReversed(const MonthPage& page, std::int32_t day, const PageLook& look) {
  return look.reversed && look.reversed->year == page.year && look.reversed->month == page.month &&
         look.reversed->day == day;
}

// A zero from DayAt marks a cell with no day. The day is padded first and wrapped in escape codes
// after, so the codes never count towards the width.
std::string DayCellText(const MonthPage& page, int column, int row, const PageLook& look) {
  const std::int32_t day = page.DayAt(column, row);
  if (day == 0) return std::string(kCellColumns, ' ');
  const std::string text = PadLeft(FormatGeneral(day), kCellColumns);
  return IsReversed(page, day, look) ? kReverseVideo + text + kNormalVideo : text;
}

// The week columns that hold a day of the month.
int UsedColumns(const MonthPage& page) {
  // The index of the last column with a day, not a count; columns are scanned left to right, so
  // the highest one stays.
  int used = 0;
  for (int column = kPageFirstWeekColumn; column < kPageFirstWeekColumn + kPageWeekColumns;
       ++column)
    for (int row = 0; row < kPageWeekdayRows; ++row)
      if (page.DayAt(column, row) != 0) used = column;
  return used;
}

}  // namespace

std::vector<std::string> PageLines(const MonthPage& page, const std::string& title,
                                   const Texts& texts, Lang lang, const PageLook& look) {
  std::vector<std::string> lines;
  lines.push_back(PadRight(Centred(title, kPageColumns), kPageColumns));
  for (int row = 0; row < kPageWeekdayRows; ++row) {
    std::string line = PadRight(texts.At(lang, kWeekdayAbbreviations + row), kCellColumns);
    for (int column = kPageFirstWeekColumn; column < kPageFirstWeekColumn + kPageWeekColumns;
         ++column) {
      line += ' ';
      line += DayCellText(page, column, row, look);
    }
    lines.push_back(std::move(line));
  }
  if (look.weekNumbers) {
    std::string line(kCellColumns, ' ');
    const int used = UsedColumns(page);
    for (int column = kPageFirstWeekColumn; column < kPageFirstWeekColumn + kPageWeekColumns;
         ++column) {
      // Columns past the last used one get blanks instead of a number, which keeps this line as
      // wide as the others.
      const std::string week =
          column <= used
              ? FormatGeneral(IsoWeekOfPageColumn(page.month, page.year, page.firstWeekday, column))
              : "";
      line += ' ';
      line += PadLeft(week, kCellColumns);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace dayvane
