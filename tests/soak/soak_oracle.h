// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the random run expects, worked out on its own: a closed-form day count, the year
// conversion of a text and the keypad's rule on its text. Nothing here calls the program.
#include <cstdint>
#include <optional>
#include <string>

namespace dayvane::soak {

// Days from 1 January 1970 to the date, for any 64-bit year (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);
// True when std::chrono reaches the year, and then whether it gives the same day number for the
// 1st of the month as DaysFromCivil.
bool ChronoAgrees(int month, std::int64_t year);

bool IsLeapYear(std::int64_t year);
int DaysInMonth(int month, std::int64_t year);
// Days from the 1st of the month to 1 January 2004.
std::int64_t DayCount(int month, std::int64_t year);
// Weekday of the 1st of the month, 1 = Monday .. 7 = Sunday.
int FirstWeekday(int month, std::int64_t year);
// The date's number with 1 January 2004 = 1.
std::int64_t DayNumber(int day, int month, std::int64_t year);
// Whether the program's 32-bit count reaches the month: every year from 5879203 up fails, and a
// month whose day count passes the 32-bit range fails.
bool PageWorks(int month, std::int64_t year);
// The text of the day grid's cell (column 1..6, row 0..6) on the page of the month.
std::string PageCell(int month, std::int64_t year, int column, int row);

// The outcome of the year conversion of a text.
struct YearOutcome {
  enum class Kind { Year, NotValid, InvalidOperation, RangeCheck, Unknown };
  Kind kind;
  std::int32_t year = 0;
};
// Unknown only for texts whose outcome this oracle does not decide: other blank characters than
// the space, more than 19 significant digits below 1E19, values near the long double limits.
YearOutcome ConvertYearText(const std::string& text, char decimalSeparator);
// The message a failed conversion of the text shows.
std::string FailureMessage(YearOutcome::Kind kind, const std::string& text);

// The keypad's rule: the box's text after one key ('0'..'9', 'c', '<', '+'). Empty optional when
// the oracle does not decide the text (the sign key on a value it does not format);
// `failure` receives the message when the sign key fails.
std::optional<std::string> KeypadAfter(const std::string& text, char key, char decimalSeparator,
                                       std::string& failure);

std::string ToText(std::int64_t value);

}  // namespace dayvane::soak
