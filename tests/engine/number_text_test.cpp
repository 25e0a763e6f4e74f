// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/failure.h"
#include "failure_text.h"

namespace dayvane {
namespace {

// Checks the conversions between numbers and text in both directions: real and whole values
// written out, and text read back as a Real or as a rounded 32-bit year. Fixed expectations sit in
// row tables whose label goes into the trace, and refusals are compared by the exact message that
// FailureOf hands back. A random round trip then ties FormatGeneral to ParseReal, with helpers
// that check the digits and the shape of each text. The last test changes the locale of the whole
// process, so it must put the old one back before it judges its results.
std::string NotAValidFloat(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

// One formatting case, shared by the fixed and the scientific tests. The comparison is on the
// whole text, so a stray sign, zero or separator fails it.
struct FormatRow {
  const char* what;
  // Rows with fractions use L literals, so the arithmetic runs in extended precision. A quotient
  // such as 60 / 30.435L would otherwise be rounded to double before it reached the formatter.
  Real value;
  char separator;
  const char* expected;
};

// The choice of notation follows the value after rounding to 15 digits, not before.
// 0.0000099999999999999999 rounds up to 0.00001 and so stays fixed, while 999999999999999.4 rounds
// down and keeps its fifteen digits. Trailing zeros go after rounding: 60 / 30.435 gives
// 1.97141448989650, written as 1.9714144898965.
TEST(FormatGeneral, WritesFixedNotationWithFifteenSignificantDigits) {
  const FormatRow rows[] = {
      {"whole value has no decimal part", 3, '.', "3"},
      {"one decimal", 1.5L, '.', "1.5"},
      {"ten sevenths rounded to 15 digits", 10.0L / 7, '.', "1.42857142857143"},
      {"sixty sevenths", 60.0L / 7, '.', "8.57142857142857"},
      {"a trailing zero of the 15 digits is dropped", 60 / 30.435L, '.', "1.9714144898965"},
      {"365 days in months", 365 / 30.435L, '.', "11.9927714802037"},
      {"one day in months", 1 / 30.435L, '.', "0.0328569081649417"},
      {"two thirds round up", 2.0L / 3, '.', "0.666666666666667"},
      {"one tenth", 0.1L, '.', "0.1"},
      {"negative value", -1.5L, '.', "-1.5"},
      {"negative fraction below one", -1.0L / 7, '.', "-0.142857142857143"},
      {"zero", 0, '.', "0"},
      {"negative zero has no sign", -0.0L, '.', "0"},
      {"comma separator", 1.5L, ',', "1,5"},
      {"comma separator, one seventh", 1.0L / 7, ',', "0,142857142857143"},
      {"whole value keeps no separator", 1440, ',', "1440"},
      {"smallest fixed magnitude", 0.00001L, '.', "0.00001"},
      {"leading zeros after the point", 0.0000123L, '.', "0.0000123"},
      {"rounds up to the smallest fixed magnitude", 0.0000099999999999999999L, '.', "0.00001"},
      {"fifteen digits before the point", 999999999999999, '.', "999999999999999"},
      {"fifteen digits and a fraction", 999999999999999.4L, '.', "999999999999999"},
      {"largest seconds value", 7730941104000, '.', "7730941104000"},
      {"negative largest minutes value", -128849018400, '.', "-128849018400"},
  };
  for (const FormatRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(FormatGeneral(row.value, row.separator), row.expected);
  }
}

// Scientific form begins where the rounded value needs a sixteenth digit before the separator or
// falls below 0.00001. 999999999999999.5 is below 1E15 but rounds up to it, so it changes
// notation. The exponent carries no plus sign and no padding zeros, and can reach four digits. The
// smallest subnormal row holds for a Real with a 64-bit significand.
TEST(FormatGeneral, WritesScientificNotationOutsideTheFixedRange) {
  const FormatRow rows[] = {
      {"large value", 1.5e20L, '.', "1.5E20"},
      {"small value, negative exponent", 1e-6L, '.', "1E-6"},
      {"just below the smallest fixed magnitude", 0.0000099L, '.', "9.9E-6"},
      {"sixteen digits before the point", 1e15L, '.', "1E15"},
      {"rounds up to sixteen digits", 999999999999999.5L, '.', "1E15"},
      {"mantissa rounded to 15 digits", 123456789012345678.0L, '.', "1.23456789012346E17"},
      {"negative mantissa", -1234567890123456789.0L, '.', "-1.23456789012346E18"},
      {"comma in the mantissa", 1.5e20L, ',', "1,5E20"},
      {"four-digit exponent", 1e4000L, '.', "1E4000"},
      {"four-digit negative exponent", -2.5e-4000L, '.', "-2.5E-4000"},
      {"largest finite value", std::numeric_limits<Real>::max(), '.', "1.18973149535723E4932"},
      {"smallest normal value", std::numeric_limits<Real>::min(), '.', "3.36210314311209E-4932"},
      {"smallest subnormal value", std::numeric_limits<Real>::denorm_min(), '.',
       "3.64519953188247E-4951"},
  };
  for (const FormatRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(FormatGeneral(row.value, row.separator), row.expected);
  }
}

// The std::int64_t braces choose the whole-number overload, which takes no separator and is not
// cut to 15 digits: the largest value keeps all 19. The smallest value has no positive counterpart
// in 64 bits, so code that negates first and then prints digits would break on it.
TEST(FormatGeneral, WritesWholeNumbersAsPlainDigits) {
  EXPECT_EQ(FormatGeneral(std::int64_t{0}), "0");
  EXPECT_EQ(FormatGeneral(std::int64_t{2004}), "2004");
  EXPECT_EQ(FormatGeneral(std::int64_t{-2147483648LL}), "-2147483648");
  EXPECT_EQ(FormatGeneral(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(FormatGeneral(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// One accepted text with the value it must give.
struct ParseRow {
  const char* what;
  const char* text;
  char separator;
  // Compared exactly, without a tolerance. "0.1" must give the same Real as the literal 0.1L,
  // which a detour through double would not.
  Real expected;
};

// The accepted form is optional blanks, an optional sign, digits with at most one separator and a
// digit on at least one side of it, then an optional exponent. " -2,5e1 " with a comma therefore
// reads as -25. Exponents too long for a 64-bit integer must still be handled: they give zero when
// negative or when the mantissa is zero. Negative zero equals zero here, so the sign of an
// underflow is not checked.
TEST(ParseReal, ReadsEveryFormOfTheNumberSyntax) {
  const ParseRow rows[] = {
      {"plain digits", "2004", '.', 2004},
      {"blanks around", "  2004 ", '.', 2004},
      {"plus sign", "+7", '.', 7},
      {"minus sign", "-12", '.', -12},
      {"leading zeros", "02004", '.', 2004},
      {"decimal point", "2004.5", '.', 2004.5L},
      {"decimal comma", "1,5", ',', 1.5L},
      {"nothing after the separator", "1.", '.', 1},
      {"nothing before the separator", ".5", '.', 0.5L},
      {"exponent", "1e3", '.', 1000},
      {"capital exponent with plus sign", "1.5E+2", '.', 150},
      {"negative exponent", "1E-2", '.', 0.01L},
      {"sign, comma, exponent and blanks", " -2,5e1 ", ',', -25},
      {"inexact decimal, rounded to nearest", "0.1", '.', 0.1L},
      {"more digits than the significand holds", "1234567890123456789012345", '.',
       1234567890123456789012345.0L},
      {"largest finite value", "1.18973149535723176502e4932", '.',
       std::numeric_limits<Real>::max()},
      {"smallest subnormal value", "3.6451995318824746025e-4951", '.',
       std::numeric_limits<Real>::denorm_min()},
      // A value too small to hold is taken as zero, not refused.
      {"underflow gives zero", "1e-5000", '.', 0},
      {"negative underflow gives zero", "-1e-99999999999999999999", '.', 0},
      {"zero with a huge exponent", "0e99999999999999999999", '.', 0},
  };
  for (const ParseRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(ParseReal(row.text, row.separator), row.expected);
  }
}

// One refused text. It needs no expected value, because the message is built from the text itself.
struct InvalidRow {
  const char* what;
  const char* text;
  char separator;
};

// Several rows are forms that the C library's strtold accepts, such as "nan", "inf", "0x10" and a
// leading tab, so handing the text straight to it would fail here. Overflow is refused although
// underflow is not. The last row exceeds the largest finite value by more than half a step of the
// significand, so rounding to nearest cannot bring it back into range.
TEST(ParseReal, RefusesAnythingElseWithTheTextInTheMessage) {
  const InvalidRow rows[] = {
      {"letters", "abc", '.'},
      {"empty text", "", '.'},
      {"only blanks", "   ", '.'},
      {"comma when the separator is a point", "1,5", '.'},
      {"point when the separator is a comma", "1.5", ','},
      {"separator alone", ".", '.'},
      {"exponent without digits", "1e", '.'},
      {"exponent sign without digits", "1e+", '.'},
      {"exponent without mantissa", "e5", '.'},
      {"two separators", "1.2.3", '.'},
      {"not a number", "nan", '.'},
      {"infinity", "inf", '.'},
      {"hexadecimal", "0x10", '.'},
      {"lone minus", "-", '.'},
      {"two signs", "--1", '.'},
      {"blank inside", "1 000", '.'},
      {"blank before the exponent", "1 e3", '.'},
      {"tab is not a blank", "\t1", '.'},
      {"trailing letter", "12a", '.'},
      {"Cyrillic letters", "год", '.'},
      {"too large for an extended real", "1e5000", '.'},
      {"too large, negative", "-1e5000", '.'},
      {"just above the largest finite value", "1.1897314953572317651e4932", '.'},
  };
  for (const InvalidRow& row : rows) {
    SCOPED_TRACE(row.what);
    // The message must quote the text as it was passed in, with its blanks: three blanks are
    // refused as three blanks between the quotes, not as a trimmed text.
    EXPECT_EQ(FailureOf([&] { ParseReal(row.text, row.separator); }), NotAValidFloat(row.text));
  }
}

// One rounding case that has a 64-bit result.
struct RoundRow {
  const char* what;
  Real value;
  std::int64_t expected;
};

// Ties go to the even neighbour on both sides of zero: 2004.5 gives 2004, 2005.5 gives 2006 and
// -2.5 gives -2. The row for the largest 64-bit value needs a Real that holds 63 bits exactly; a
// double would turn it into 2^63, which is out of range.
TEST(RoundHalfEven, RoundsHalfwayValuesToTheEvenNeighbour) {
  const RoundRow rows[] = {
      {"half below an even number", 2004.5L, 2004},
      {"half below an odd number", 2005.5L, 2006},
      {"small negative goes to zero", -0.4L, 0},
      {"minus one half goes to zero", -0.5L, 0},
      {"one half goes to zero", 0.5L, 0},
      {"one and a half", 1.5L, 2},
      {"minus one and a half", -1.5L, -2},
      {"minus two and a half", -2.5L, -2},
      {"just below half", 2.4999999L, 2},
      {"just above half", 2.5000001L, 3},
      {"whole value unchanged", -364, -364},
      {"largest 64-bit value", 9223372036854775807.0L, std::numeric_limits<std::int64_t>::max()},
      {"smallest 64-bit value", -0x1p63L, std::numeric_limits<std::int64_t>::min()},
  };
  for (const RoundRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(RoundHalfEven(row.value), row.expected);
  }
}

// The range has to be judged on the rounded value. 2^63 - 0.5 is below the limit, but it lies
// halfway between the odd 2^63 - 1 and the even 2^63 and so rounds out of range. The lower limit
// is not symmetric: -2^63 is accepted in the test above, and -2^63 - 1 is refused here.
// Comparisons with not-a-number are false, so a plain "too large or too small" test would let it
// through.
TEST(RoundHalfEven, RefusesValuesOutsideTheSixtyFourBitRange) {
  const std::pair<const char*, Real> rows[] = {
      {"1e19", 1e19L},
      {"-1e19", -1e19L},
      {"2^63", 0x1p63L},
      {"2^63 - 0.5 rounds up to 2^63", 0x1p63L - 0.5L},
      {"-2^63 - 1", -0x1p63L - 1},
      {"infinity", std::numeric_limits<Real>::infinity()},
      {"not a number", std::numeric_limits<Real>::quiet_NaN()},
  };
  for (const auto& [what, value] : rows) {
    SCOPED_TRACE(what);
    EXPECT_EQ(FailureOf([&] { RoundHalfEven(value); }), "Invalid floating point operation");
  }
}

// One year text with its single outcome.
struct ParsedYearRow {
  const char* what;
  const char* text;
  char separator;
  std::string expected;  // the year, or the failure text
};

// ParseYear can fail in three ways, each with its own message: the text is no number, the rounded
// value exceeds 64 bits, or it exceeds 32 bits. The 32-bit check comes after rounding:
// 2147483647.4 rounds to the largest year and passes, while 2147483647.5 is a tie that goes to the
// even 2147483648 and is refused.
TEST(ParseYear, ParsesRoundsAndFitsThirtyTwoBits) {
  const ParsedYearRow rows[] = {
      {"plain year", "2004", '.', "2004"},
      {"leading zero", "02004", '.', "2004"},
      {"blanks around", " 2004 ", '.', "2004"},
      {"half goes down to even", "2004.5", '.', "2004"},
      {"half goes up to even", "2005.5", '.', "2006"},
      {"comma separator", "2005,5", ',', "2006"},
      {"exponent", "2.004e3", '.', "2004"},
      {"negative year", "-2698", '.', "-2698"},
      {"largest year", "2147483647", '.', "2147483647"},
      {"largest year after rounding", "2147483647.4", '.', "2147483647"},
      {"smallest year", "-2147483648", '.', "-2147483648"},
      {"one above the largest", "2147483648", '.', "Range check error"},
      {"rounds to one above the largest", "2147483647.5", '.', "Range check error"},
      {"one below the smallest", "-2147483649", '.', "Range check error"},
      {"three thousand million", "3000000000", '.', "Range check error"},
      {"beyond 64 bits", "1e19", '.', "Invalid floating point operation"},
      {"beyond an extended real", "1e5000", '.', NotAValidFloat("1e5000")},
      {"empty text", "", '.', NotAValidFloat("")},
      {"point with a comma separator", "2004.5", ',', NotAValidFloat("2004.5")},
  };
  for (const ParsedYearRow& row : rows) {
    SCOPED_TRACE(row.what);
    // Stays empty if ParseYear fails, because the assignment inside the lambda is then never
    // reached.
    std::string outcome;
    const std::string failure =
        FailureOf([&] { outcome = std::to_string(ParseYear(row.text, row.separator)); });
    // FailureOf answers "no failure" when the call returns normally. Only then does the outcome
    // hold the year, and otherwise the message itself is compared.
    EXPECT_EQ(failure == "no failure" ? outcome : failure, row.expected);
  }
}

// The digits of a value rounded to 15 significant digits, as the format must keep them.
std::string FifteenDigits(Real value) {
  // Ample room: sign, digit, point, 14 digits, "e", exponent sign and four exponent digits come to
  // 23 characters. Precision 14 counts the digits after the point, which makes 15 with the one
  // before it.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  // std::to_chars writes no terminating null, so the end of the text comes from the returned
  // pointer.
  return std::string(buffer, result.ptr);
}

// The shape of a general-format text: fixed with at most 15 digits before the separator, or
// one digit, optional fraction, "E" and the exponent; never a trailing zero after a separator.
void ExpectGeneralShape(const std::string& text, char separator) {
  // Reads the first character, so the text must not be empty.
  const std::size_t signLength = text.front() == '-' ? 1 : 0;
  const std::size_t exponentMark = text.find('E');
  // Without an exponent the mark is npos, and the length stays far beyond the text even after
  // subtracting the sign, so substr runs to the end. For "-1,5E20" it gives "1,5".
  const std::string mantissa = text.substr(signLength, exponentMark - signLength);
  const std::size_t separatorAt = mantissa.find(separator);
  // The zero check applies only after a separator, since a whole value such as "1440" rightly ends
  // in zero.
  if (separatorAt != std::string::npos) {
    EXPECT_NE(mantissa.back(), '0') << text;
  }
  if (exponentMark == std::string::npos) {
    EXPECT_LE(separatorAt == std::string::npos ? mantissa.size() : separatorAt, 15u) << text;
  } else {
    // A separator in scientific form must follow exactly one digit, as in "1.5E20".
    EXPECT_TRUE(separatorAt == std::string::npos || separatorAt == 1) << text;
    EXPECT_NE(text[exponentMark + 1], '+') << text;
    EXPECT_NE(text[exponentMark + 1], '0') << text;
  }
}

TEST(NumberTextRoundTrip, FormatThenParseKeepsFifteenSignificantDigits) {
  // The fixed seed repeats the same generator sequence in each run, so a failure can be reproduced
  // with the same standard library.
  std::mt19937_64 random(20040124);
  std::uniform_real_distribution<double> fraction(0.5, 1.0);
  // Binary exponents of the whole normal range, then of the fixed range alone.
  std::uniform_int_distribution<int> wholeRange(std::numeric_limits<Real>::min_exponent,
                                                std::numeric_limits<Real>::max_exponent);
  // With significands from one half upward, these exponents give magnitudes from about 3.8e-6 to
  // about 1.1e15. That reaches a little past 0.00001 and 1E15, so both switches of notation can be
  // met.
  std::uniform_int_distribution<int> fixedRange(-17, 50);
  std::uniform_int_distribution<int> coin(0, 1);
  for (int i = 0; i < 20000; ++i) {
    // The whole range spans more than 32000 exponents, of which only 68 are in the fixed range.
    // Drawing from it alone would hardly ever test fixed notation, so the passes alternate.
    const int exponent = i % 2 == 0 ? wholeRange(random) : fixedRange(random);
    // A double fills only 53 bits. The second draw, scaled down by 2^-40, reaches the lower bits
    // of the significand, so the values are not limited to those a double can hold.
    const Real significand =
        static_cast<Real>(fraction(random)) + static_cast<Real>(fraction(random)) * 0x1p-40L;
    const Real value = (coin(random) == 0 ? -1 : 1) * std::ldexp(significand, exponent);
    const char separator = coin(random) == 0 ? '.' : ',';
    const std::string text = FormatGeneral(value, separator);
    SCOPED_TRACE(text);
    ExpectGeneralShape(text, separator);
    const Real back = ParseReal(text, separator);
    // The text keeps 15 digits while a Real holds more, so back may differ from value. What must
    // survive is the 15-digit rounding, and formatting back must give the same text again.
    EXPECT_EQ(FifteenDigits(back), FifteenDigits(value));
    EXPECT_EQ(FormatGeneral(back, separator), text);
  }
}

// The process locale (a program sets it from the environment) must not change either direction.
TEST(NumberTextLocale, IgnoresTheProcessLocale) {
  // A null name only asks for the current locale. The result is copied because later setlocale
  // calls may overwrite the returned storage.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* commaLocales[] = {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8"};
  const char* chosen = nullptr;
  for (const char* name : commaLocales) {
    // Null means that the locale is not installed and leaves the current one in force, so the loop
    // goes on to the next name.
    if (std::setlocale(LC_ALL, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  // The build makes ru_RU.UTF-8 in its own tree; without it this check would prove nothing.
  ASSERT_NE(chosen, nullptr) << "no locale with a decimal comma could be set";
  const std::string formatted = FormatGeneral(10.0L / 7, '.');
  // Under a comma locale, a parser that consulted the locale would accept this text.
  const std::string failure = FailureOf([] { ParseReal("1,5", '.'); });
  const Real parsed = ParseReal("2004.5", '.');
  // The results wait in locals until the old locale is back, so a failing check cannot leave the
  // comma locale set for later tests.
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(formatted, "1.42857142857143") << chosen;
  EXPECT_EQ(failure, NotAValidFloat("1,5")) << chosen;
  EXPECT_EQ(parsed, 2004.5L) << chosen;
}

}  // namespace
}  // namespace dayvane
