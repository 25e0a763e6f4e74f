// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/civil_date.h"
#include "engine/texts.h"

namespace dayvane {

// A memorized date: its DayNumber (1 January 2004 is 1) and the month and year of its page.
struct MemorizedDate {
  std::int32_t dayNumber;
  Month month;
  Year year;
};

// The main window's module state, owned by the main window and touched only on the GUI thread.
struct KalendarState {
  Lang lang = kEnglish;  // the creation handler's language; the flags switch it
  Texts texts;
  std::int32_t statusHintId = 0;      // the hint last drawn on the status line
  Year curYear = 0;                   // year of the page shown
  Month curMonth = 0;                 // month of the page shown, 1..12
  std::int32_t firstWeekday = 0;      // weekday of the page's 1st, 1 = Monday .. 7 = Sunday
  std::int32_t dayCount = 0;          // days from the page's 1st to 1 January 2004
  std::string selectedDayText;        // text of the day cell last pressed
  std::optional<Day> pendingDay;      // the day the next month press selects
  std::optional<MemorizedDate> memo;  // nothing memorized until the first memorizing
};

}  // namespace dayvane
