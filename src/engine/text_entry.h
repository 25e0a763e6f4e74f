// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane {

// The entries of the text table by name. Each value is the entry's number in the table; a name
// that stands for a run of entries names its first one, and the comment gives the whole run.
enum TextEntry : int {
  kWeekdayAbbreviations = 1,    // 1..7: "MO" .. "SU", the day grid's column 0
  kMonthAbbreviations = 8,      // 8..19: "Jan" .. "Dec", the month picker
  kResultRowLabels = 20,        // 20..25: " In days:" .. " In seconds:", the result grid
  kYearPrefix = 26,             // "year: ", before a year in the date panels
  kClockLinePrefix = 29,        // before the date on the clock line; empty in both languages,
                                // so that the line begins with the day
  kYearInfoCaptions = 30,       // 30..34: "Year" .. "Element", About Year's upper table
  kCellSpace = 35,              // " ", before an animal or an element
  kAuthorCaptions = 36,         // 36..40: "AUTHOR:" .. "E-mail", About Author's upper table
  kAuthorValues = 41,           // 41..45: " ", then the author's name, city, country, address
  kMonthNames = 46,             // 46..57: "January" .. "December"
  kAnimalNames = 58,            // 58..69: "Horse" .. "Serpent"
  kColourNames = 70,            // 70..79: two years to a colour
  kElementNames = 80,           // 80..89: two years to an element
  kYearBoxLabel = 90,           // "Year:"
  kAboutYearCaption = 91,       // "About Year"
  kAboutAuthorCaption = 92,     // "About Author"
  kMemorizeButtonCaption = 93,  // ">"
  kStatusHintsBase = 99,        // the status hint with id i is entry 99 + i (100..111)
  kResultHeading = 112,         // "RESULT:"
  kFirstDateHeading = 113,      // "1-st date"
  kSecondDateHeading = 114,     // "2-nd date"
  kMemorizePanelCaption = 115,  // "MEMORIZE"
  kOtherErasHeading = 119,      // " year is:"
  kOldChristianEra = 120,       // "in Old Christian calendar"
  kJewishEra = 121,             // "in Jewish calendar"
  kChineseEra = 122,            // "in Chinese calendar"
  kCycleYearOf = 123,           // " year of "
  kCycleSuffix = 124,           // " cycle"
  kBuddhistEra = 125,           // "in Buddhistic calendar"
  kAboutProgramHeading = 128,   // "About program:"
  kProgramCaptions = 129,       // 129..133: "NAME" .. "Site"
  kProgramValues = 134,         // 134..138: the program's name .. its site
  kKeypadPrompt = 146,          // "Insert year:"
  kKeypadCancel = 147,          // "Cancel"
  kKeypadBackSpace = 148,       // "Back space", the "<" key as a screen reader names it
  kKeypadChangeSign = 149,      // "Change sign", the "+/-" key
  kKeypadClear = 150,           // "Clear", the "C" key
  kBlankDayCell = 151,          // "blank", a day cell without a day as a screen reader reads it
  kWeekPrefix = 152,            // "Week ", before an ISO week number: "Week 10"
  kDayOfYearPrefix = 153,       // ", day ", before a day's place in its year
  kDaysInYearPrefix = 154,      // " of ", before the year's number of days
};

}  // namespace dayvane
