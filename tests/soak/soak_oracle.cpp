// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_oracle.h"

#include <chrono>
#include <cstddef>
#include <limits>

namespace dayvane::soak {

namespace {
// Works out calendar values and text conversions in 64-bit arithmetic, without shared state. The
// calendar side rests on DaysFromCivil: DayCount measures from it to 1 January 2004, and the
// weekday, day number and page functions build on that count. The text side rests on Parse, which
// splits a text into digits and an exponent; ConvertYearText rounds and range-checks them, and
// KeypadAfter writes them back with the sign flipped. Where a result cannot be decided, the text
// functions say so instead of guessing.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLastWorkingYear = 5879202;

// Division in C++ truncates towards zero; this rounds down, so year -1 falls in era -1 and
// yearOfEra stays within 0 to 399.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A number text taken apart: its significant digits, without leading or trailing zeros, stand
// for 0.digits x 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;  // empty for zero
  // Places the point: "2004.5" is digits 20045 with exponent 4, and "2000" is digits 2 with
  // exponent 4, so the digit count alone does not give the size.
  std::int64_t exponent = 0;
};

enum class ParseResult { Number, NotValid, Unknown };

// Optional spaces, optional sign, digits with at most one separator (one digit at least),
// optional exponent, optional spaces; nothing else.
ParseResult Parse(const std::string& text, char separator, Decimal& out) {
  // Looked for anywhere in the text and before trimming, so even an otherwise malformed text with
  // such a character is Unknown.
  for (char c : text)
    if (c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return ParseResult::Unknown;
  std::size_t i = 0;
  std::size_t end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    // Written only when a sign is present, so the caller must pass a fresh Decimal.
    out.negative = text[i] == '-';
    ++i;
  }
  std::string all;
  // Number of digits before the separator, or -1 until one is seen. A second separator ends the
  // loop and is then refused as leftover text.
  std::int64_t pointAt = -1;
  for (; i < end; ++i) {
    if (IsDigit(text[i])) {
      all.push_back(text[i]);
    } else if (text[i] == separator && pointAt < 0) {
      pointAt = static_cast<std::int64_t>(all.size());
    } else {
      break;
    }
  }
  if (all.empty()) return ParseResult::NotValid;
  if (pointAt < 0) pointAt = static_cast<std::int64_t>(all.size());
  std::int64_t exponent = 0;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    std::string exponentDigits;
    for (; i < end && IsDigit(text[i]); ++i) exponentDigits.push_back(text[i]);
    if (exponentDigits.empty()) return ParseResult::NotValid;
    const std::size_t firstNonZero = exponentDigits.find_first_not_of('0');
    if (firstNonZero != std::string::npos) {
      // Leading zeros do not count towards the six digits; the limit also keeps std::stoll from
      // overflowing.
      if (exponentDigits.size() - firstNonZero > 6) return ParseResult::Unknown;
      exponent = std::stoll(exponentDigits.substr(firstNonZero));
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != end) return ParseResult::NotValid;
  const std::size_t first = all.find_first_not_of('0');
  // Zero returns before the exponent limits apply, so "0e999999" is still a plain zero.
  if (first == std::string::npos) {
    out.digits.clear();
    out.exponent = 0;
    return ParseResult::Number;
  }
  const std::size_t last = all.find_last_not_of('0');
  out.digits = all.substr(first, last - first + 1);
  // Each leading zero dropped moves the point left: "0.05e1" has pointAt 1, first 2 and exponent
  // 1, giving 0, that is 0.5.
  out.exponent = pointAt - static_cast<std::int64_t>(first) + exponent;
  // Near the ends of the extended range the oracle does not decide.
  if (out.exponent > 4900 || out.exponent < -4900) return ParseResult::Unknown;
  return ParseResult::Number;
}
}  // namespace

std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // Years start in March here, which puts the leap day at the end; January and February count with
  // the year before.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;                           // [0, 399]
  const std::int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;    // [0, 11], March first
  // The fraction gives the days before the month: 31 for April (shifted 1), 61 for May (shifted
  // 2).
  const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;  // [0, 365]
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 146097 = 400 * 365 + 97; 719468 days from 1 March 0 to 1 January 1970.
  return era * 146097 + dayOfEra - 719468;
}

bool ChronoAgrees(int month, std::int64_t year) {
  using namespace std::chrono;
  // Tested before the casts below, which need a year that chrono can hold. Outside that range true
  // means only that nothing was compared.
  if (year < static_cast<int>(std::chrono::year::min()) ||
      year > static_cast<int>(std::chrono::year::max()))
    return true;
  const sys_days first{std::chrono::year{static_cast<int>(year)} /
                       std::chrono::month{static_cast<unsigned>(month)} / 1};
  return first.time_since_epoch().count() == DaysFromCivil(year, month, 1);
}

bool IsLeapYear(std::int64_t year) {
  // The remainders are only compared with zero, so negative years work as well.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, std::int64_t year) {
  switch (month) {
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

std::int64_t DayCount(int month, std::int64_t year) {
  // Positive before 2004 and negative after it: February 2004 gives -31.
  return DaysFromCivil(2004, 1, 1) - DaysFromCivil(year, month, 1);
}

int FirstWeekday(int month, std::int64_t year) {
  // 1 January 2004 is a Thursday (4): a 1st that lies n days before it is n weekdays earlier.
  const std::int64_t shift = ((3 - DayCount(month, year)) % 7 + 7) % 7;  // [0, 6]
  return static_cast<int>(shift) + 1;
}

std::int64_t DayNumber(int day, int month, std::int64_t year) {
  // The day is not checked against the month; 2 February 2004 gives 2 + 31 = 33.
  return day - DayCount(month, year);
}

bool PageWorks(int month, std::int64_t year) {
  // The year bounds the late end and the count the early one: July of -5877607 still fits, while
  // June, 30 days further back, does not.
  return year <= kLastWorkingYear && DayCount(month, year) <= kInt32Max;
}

std::string PageCell(int month, std::int64_t year, int column, int row) {
  // Undoes the placing done in the model: January 2004 at column 1, row 3 gives 0 + 3 - 4 + 2 = 1,
  // and column 6, row 0 gives 33, past the month's end.
  const std::int64_t day = 7 * (column - 1) + row - FirstWeekday(month, year) + 2;
  if (day < 1 || day > DaysInMonth(month, year)) return "";
  return std::to_string(day);
}

YearOutcome ConvertYearText(const std::string& text, char decimalSeparator) {
  using Kind = YearOutcome::Kind;
  Decimal number;
  switch (Parse(text, decimalSeparator, number)) {
    case ParseResult::NotValid:
      return {Kind::NotValid};
    case ParseResult::Unknown:
      return {Kind::Unknown};
    case ParseResult::Number:
      break;
  }
  if (number.digits.empty()) return {Kind::Year, 0};
  // 10^19 is above 2^63: out of the 64-bit range whatever the digits.
  if (number.exponent > 19) return {Kind::InvalidOperation};
  if (number.digits.size() > 19) return {Kind::Unknown};
  // At most 19 whole digits reach this point, so the value and a round-up by one fit in 64
  // unsigned bits.
  std::uint64_t whole = 0;
  std::string fraction;
  if (number.exponent <= 0) {
    // The zeros after the point are put back, so 0.05 becomes "05" and is not taken for a half.
    fraction = std::string(static_cast<std::size_t>(-number.exponent), '0') + number.digits;
  } else {
    const auto wholeDigits = static_cast<std::size_t>(number.exponent);
    for (std::size_t k = 0; k < wholeDigits; ++k)
      whole = whole * 10 + (k < number.digits.size() ? number.digits[k] - '0' : 0);
    if (number.digits.size() > wholeDigits) fraction = number.digits.substr(wholeDigits);
  }
  // Half to even.
  bool up = false;
  // Trailing zeros are gone, so an exact half is just "5", and a longer fraction starting with 5
  // is above it. 2004.5 gives 2004 and 2005.5 gives 2006.
  if (!fraction.empty()) {
    if (fraction[0] > '5' || (fraction[0] == '5' && fraction.size() > 1))
      up = true;
    else if (fraction == "5")
      up = whole % 2 == 1;
  }
  if (up) ++whole;
  constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
  if (whole > kTwoTo63 || (whole == kTwoTo63 && !number.negative)) return {Kind::InvalidOperation};
  // Negating in unsigned arithmetic reaches -2^63 without signed overflow.
  const std::int64_t value =
      number.negative ? static_cast<std::int64_t>(0 - whole) : static_cast<std::int64_t>(whole);
  // Comes after the 64-bit test, as the two failures show different messages: 1e18 fails here,
  // 1e19 as an invalid operation.
  if (value < kInt32Min || value > kInt32Max) return {Kind::RangeCheck};
  return {Kind::Year, static_cast<std::int32_t>(value)};
}

std::string FailureMessage(YearOutcome::Kind kind, const std::string& text) {
  switch (kind) {
    case YearOutcome::Kind::NotValid:
      return "'" + text + "' is not a valid floating point value";
    case YearOutcome::Kind::InvalidOperation:
      return "Invalid floating point operation";
    case YearOutcome::Kind::RangeCheck:
      return "Range check error";
    default:
      return "";
  }
}

std::optional<std::string> KeypadAfter(const std::string& text, char key, char decimalSeparator,
                                       std::string& failure) {
  failure.clear();
  if (IsDigit(key)) return text + key;
  if (key == 'c') return std::string();
  if (key == '<') {
    if (text.empty()) return text;
    // For "2é" end moves back over the second byte of the é, leaving "2".
    std::size_t end = text.size() - 1;
    // A whole character: continuation bytes go with their lead byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string shorter = text.substr(0, end);
    // A minus sign never stays alone: "-1" becomes empty.
    if (shorter == "-") shorter.clear();
    return shorter;
  }
  // The sign key.
  if (text.empty()) return text;
  Decimal number;
  switch (Parse(text, decimalSeparator, number)) {
    case ParseResult::NotValid:
      failure = FailureMessage(YearOutcome::Kind::NotValid, text);
      return text;
    case ParseResult::Unknown:
      return std::nullopt;
    case ParseResult::Number:
      break;
  }
  // Zero never takes a sign, so "-0" also becomes "0".
  if (number.digits.empty()) return std::string("0");
  // Fixed notation: at most 15 significant digits, at least 0.00001, at most 15 whole digits.
  if (number.digits.size() > 15 || number.exponent < -4 || number.exponent > 15)
    return std::nullopt;
  std::string whole;
  std::string fraction;
  const auto size = static_cast<std::int64_t>(number.digits.size());
  if (number.exponent >= size) {
    // Puts back the trailing zeros that Parse removed: digits 12 with exponent 3 give "120".
    whole = number.digits + std::string(static_cast<std::size_t>(number.exponent - size), '0');
  } else if (number.exponent > 0) {
    whole = number.digits.substr(0, static_cast<std::size_t>(number.exponent));
    fraction = number.digits.substr(static_cast<std::size_t>(number.exponent));
  } else {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-number.exponent), '0') + number.digits;
  }
  // The text is rebuilt from the value, not edited, so "007" becomes "-7".
  std::string negated = number.negative ? "" : "-";
  negated += whole;
  if (!fraction.empty()) negated += decimalSeparator + fraction;
  return negated;
}

std::string ToText(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace dayvane::soak
