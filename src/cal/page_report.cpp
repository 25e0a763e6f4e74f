// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/page_report.h"

#include <cstdint>
#include <vector>

#include "cal/json.h"
#include "cal/page_lines.h"
#include "cal/text_width.h"
#include "engine/failure.h"
#include "engine/floor_division.h"
#include "engine/iso_week.h"
#include "engine/month_page.h"
#include "engine/number_text.h"
#include "engine/page_title.h"
#include "engine/text_entry.h"
#include "engine/trimmed.h"

namespace dayvane {

namespace {

// Builds the reports of one month, a run of months and a year, each as text or JSON. All the pages
// of a report are laid out first, so a month outside the range throws before any text is made.
// JSON then goes through PageJson; text goes through PageLines, with pages set side by side in
// bands of three, and ends in Joined. LookOf settles the week numbers and the highlighted day once
// for all pages of a text report.
constexpr int kPagesAcross = 3;
constexpr const char* kPageGap = "  ";

// Today is asked for only when the output is a terminal. Otherwise `reversed` stays empty and no
// escape codes reach a file or pipe.
PageLook LookOf(bool weekNumbers, const CalContext& context) {
  PageLook look;
  look.weekNumbers = weekNumbers;
  if (context.terminal) look.reversed = context.Today();
  return look;
}

// Trailing blanks go only here, after the bands are put together: trimmed earlier, a short line
// would pull the page to its right out of place.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += TrimmedRight(line) + "\n";
  return text;
}

// One page as a JSON object without a final newline, so that it can stand alone or inside a
// "months" array. Each week lists its days Monday first, with null where the month has none.
std::string PageJson(const MonthPage& page, const std::string& title, bool weekNumbers,
                     const CalContext& context) {
  std::vector<std::string> weekdays;
  for (int row = 0; row < kPageWeekdayRows; ++row)
    weekdays.push_back(JsonString(context.Text(kWeekdayAbbreviations + row)));
  std::vector<std::string> weeks;
  for (int column = kPageFirstWeekColumn; column < kPageFirstWeekColumn + kPageWeekColumns;
       ++column) {
    std::vector<std::string> days;
    bool any = false;
    for (int row = 0; row < kPageWeekdayRows; ++row) {
      const std::int32_t day = page.DayAt(column, row);
      any = any || day != 0;
      days.push_back(JsonNumberOrNull(day, day != 0));
    }
    // A column with no day is left out, where the text form keeps it blank: a February of 28 days
    // that starts on a Monday gives four weeks.
    if (!any) continue;
    JsonObject week;
    week.Add("days", JsonArray(days));
    if (weekNumbers)
      week.Add("isoWeek", std::to_string(IsoWeekOfPageColumn(page.month, page.year,
                                                             page.firstWeekday, column)));
    weeks.push_back(week.Text());
  }
  // JSON asks for today whatever the output is. The field holds the day number on the page of the
  // current month and year, and null on every other page.
  const CivilDate& today = context.Today();
  const bool todayHere = today.year == page.year && today.month == page.month;
  return JsonObject()
      .Add("year", std::to_string(page.year))
      .Add("month", std::to_string(page.month))
      .Add("title", JsonString(title))
      .Add("weekdays", JsonArray(weekdays))
      .Add("weeks", JsonArray(weeks))
      .Add("today", JsonNumberOrNull(today.day, todayHere))
      .Text();
}

}  // namespace

std::string MonthReport(Month month, Year year, bool weekNumbers, bool json,
                        const CalContext& context) {
  const MonthPage page = LayOutMonthPage(month, year);
  const std::string title = PageTitle(context.Table(), context.lang, month, year);
  if (json) return PageJson(page, title, weekNumbers, context) + "\n";
  return Joined(
      PageLines(page, title, context.Table(), context.lang, LookOf(weekNumbers, context)));
}

std::string MonthsReport(Month month, Year year, int before, int after, bool weekNumbers, bool json,
                         const CalContext& context) {
  std::vector<MonthPage> pages;
  // Months are counted in one line from January of year 0, so stepping over a year's end is plain
  // addition. The sum is 64-bit because twelve times a 32-bit year may not fit in 32 bits.
  const std::int64_t middle = std::int64_t{year} * kMonthsPerYear + (month - 1);
  for (std::int64_t at = middle - before; at <= middle + after; ++at) {
    // Floor division keeps the month in 1..12 below zero too. One month before January of year 0
    // is -1, which gives year -1 and month -1 + 12 + 1 = 12; division towards zero would give year
    // 0 and month 0.
    const std::int64_t pageYear = FloorDiv(at, kMonthsPerYear);
    // Checked before the casts below, which would otherwise wrap to a wrong year. The narrower
    // range of pages is left to LayOutMonthPage.
    if (pageYear < INT32_MIN || pageYear > INT32_MAX) ThrowIntegerOverflow();
    pages.push_back(LayOutMonthPage(static_cast<std::int32_t>(at - pageYear * kMonthsPerYear + 1),
                                    static_cast<std::int32_t>(pageYear)));
  }
  // Each title carries its year, since the run may cross into another one; YearReport names the
  // months alone under its heading.
  auto titleOf = [&](const MonthPage& page) {
    return PageTitle(context.Table(), context.lang, page.month, page.year);
  };

  if (json) {
    std::vector<std::string> months;
    for (const MonthPage& page : pages)
      months.push_back(PageJson(page, titleOf(page), weekNumbers, context));
    return JsonObject().Add("months", JsonArray(months)).Text() + "\n";
  }

  const PageLook look = LookOf(weekNumbers, context);
  std::vector<std::string> lines;
  // The last band may be short: three months before and three after make seven pages, in bands of
  // 3, 3 and 1.
  for (std::size_t first = 0; first < pages.size(); first += kPagesAcross) {
    if (first > 0) lines.emplace_back();
    std::vector<std::string> band;
    for (std::size_t at = first; at < pages.size() && at < first + kPagesAcross; ++at) {
      const std::vector<std::string> pageLines =
          PageLines(pages[at], titleOf(pages[at]), context.Table(), context.lang, look);
      // Pages with the same look have the same number of lines, so this makes the rows at the
      // band's first page and changes nothing at the later ones.
      band.resize(pageLines.size());
      for (std::size_t row = 0; row < pageLines.size(); ++row)
        band[row] += (at == first ? "" : kPageGap) + pageLines[row];
    }
    lines.insert(lines.end(), band.begin(), band.end());
  }
  return Joined(lines);
}

std::string YearReport(Year year, bool weekNumbers, bool json, const CalContext& context) {
  std::vector<MonthPage> pages;
  for (std::int32_t month = 1; month <= kMonthsPerYear; ++month)
    pages.push_back(LayOutMonthPage(month, year));
  const std::string yearText = FormatGeneral(year);

  if (json) {
    std::vector<std::string> months;
    for (const MonthPage& page : pages)
      months.push_back(PageJson(page, MonthTitle(context.Table(), context.lang, page.month),
                                weekNumbers, context));
    return JsonObject()
               .Add("year", std::to_string(year))
               .Add("title", JsonString(yearText))
               .Add("months", JsonArray(months))
               .Text() +
           "\n";
  }

  const PageLook look = LookOf(weekNumbers, context);
  // Three pages of 20 columns and two gaps make 64. The 2 is the length of kPageGap and must
  // change with it.
  const std::size_t width = kPagesAcross * kPageColumns + (kPagesAcross - 1) * 2;
  std::vector<std::string> lines{Centred(yearText, width)};
  // The inner loop takes three pages without checking for the end, which holds because twelve
  // divides evenly by kPagesAcross.
  for (std::int32_t first = 0; first < kMonthsPerYear; first += kPagesAcross) {
    // The blank line comes before every band, the first included, to set it off from the year
    // above.
    lines.emplace_back();
    std::vector<std::string> band;
    for (int across = 0; across < kPagesAcross; ++across) {
      const MonthPage& page = pages[first + across];
      const std::vector<std::string> pageLines =
          PageLines(page, MonthTitle(context.Table(), context.lang, page.month), context.Table(),
                    context.lang, look);
      band.resize(pageLines.size());
      for (std::size_t at = 0; at < pageLines.size(); ++at)
        band[at] += (across == 0 ? "" : kPageGap) + pageLines[at];
    }
    lines.insert(lines.end(), band.begin(), band.end());
  }
  return Joined(lines);
}

}  // namespace dayvane
