// SPDX-License-Identifier: GPL-3.0-or-later
// The week, where users look for it: each column of the day grid is an ISO week, told as its
// header and in a day cell's tooltip with the day's place in its year.
#include "app/kalendar.h"

#include <charconv>
#include <string_view>

#include "engine/calendar.h"
#include "engine/day_of_year.h"
#include "engine/failure.h"
#include "engine/iso_week.h"
#include "engine/number_text.h"

namespace dayvane {

std::string TForm1::WeekText(std::int32_t week) const {
  return Text(kWeekPrefix) + FormatGeneral(week);
}

namespace {
// A day as the grid and the date panels write it: digits alone.
std::optional<std::int32_t> DayNumberIn(const std::string& text) {
  std::int32_t day = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, day);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return day;
}
}  // namespace

std::optional<std::int32_t> TForm1::DayOfCell(GridCell cell) const {
  if (cell.column == 0) return std::nullopt;
  return DayNumberIn(StringGrid1->Cell(cell.column, cell.row));
}

// The panel is read back as it stands: a language switch writes the page's month and the year
// box's text into the left-hand panel, which may then name another date than the one pressed,
// or none.
std::optional<std::int32_t> TForm1::WeekOfDatePanel(const Label& day, const Label& month,
                                                    const Label& yearLine) const {
  const std::optional<std::int32_t> dayNumber = DayNumberIn(day.Caption());
  Month monthNumber = 0;
  for (Month named = 1; named <= kMonthsPerYear; ++named)
    if (MonthNameOf(named) == month.Caption()) monthNumber = named;
  const std::string& prefix = Text(kYearPrefix);
  const std::string& line = yearLine.Caption();
  if (!dayNumber || monthNumber == 0 || !line.starts_with(prefix)) return std::nullopt;
  try {
    const Year year = ParseYear(std::string_view(line).substr(prefix.size()), decimalSeparator_);
    if (*dayNumber < 1 || *dayNumber > DaysInMonth(monthNumber, year)) return std::nullopt;
    return IsoWeekOfDate(*dayNumber, monthNumber, year);
  } catch (const Failure&) {
    return std::nullopt;  // no year, or a month without a page
  }
}

void TForm1::ShowWeeks() {
  // Asked for by assistive technology and the mouse at any moment, also before the first page.
  const auto paged = [this] { return state_.curMonth != 0; };
  StringGrid1->SetColumnHeaders([this, paged](int column) {
    if (!paged()) return std::string();
    return WeekText(
        IsoWeekOfPageColumn(state_.curMonth, state_.curYear, state_.firstWeekday, column));
  });
  // The page's title, as the announcements write it.
  StringGrid1->SetTableCaption([this, paged] {
    return paged() ? MonthAndYear(state_.curMonth, state_.curYear) : std::string();
  });
  // "Week 10, day 61 of 366".
  StringGrid1->SetCellToolTips([this, paged](GridCell cell) {
    const std::optional<std::int32_t> day = DayOfCell(cell);
    if (!paged() || !day) return std::string();
    const std::int32_t week =
        IsoWeekOfPageColumn(state_.curMonth, state_.curYear, state_.firstWeekday, cell.column);
    return WeekText(week) + Text(kDayOfYearPrefix) +
           FormatGeneral(DayOfYear(*day, state_.curMonth, state_.curYear)) +
           Text(kDaysInYearPrefix) + FormatGeneral(DaysInYear(state_.curYear));
  });
}

}  // namespace dayvane
