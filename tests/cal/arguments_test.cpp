// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/arguments.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cal/usage_error.h"

namespace dayvane {
namespace {

// Checks how a command line becomes a CalRequest, or why it is refused. ArgumentsCase rows go
// through ParseArguments and the request is compared field by field; RefusedCase rows must make
// the same call throw a UsageError with an exact English reason. The closing test calls
// LanguageAsked directly, which answers even for lines that ParseArguments refuses. The tests
// share no state, so rows can be added freely as long as the names in the first table stay unique.
struct ArgumentsCase {
  const char* name;
  std::vector<std::string> arguments;
  CalMode mode;
  std::vector<std::string> operands;
  bool weekNumbers;
  bool json;
  // Empty means that no --lang was given. That differs from kEnglish, so the parser must leave the
  // choice open and not fill in a default.
  std::optional<Lang> lang;
  // From here on the defaults are those of a request without -3, -A, -B, -n or --inclusive, so a
  // row can stop before them. Rows fill them by position, before ahead of after: -A 2 with -B1 is
  // written 1, 2. To set a later field, a row must also write those ahead of it, as the --same row
  // with -n 3 does with 0, 0, 3.
  int monthsBefore = 0;
  int monthsAfter = 0;
  // Without -n the count is 1, not 0: the row for '--same 2026' leaves this default and expects it
  // back.
  int sameYears = 1;
  bool inclusive = false;
};

class ArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

// Operands are compared as typed and in order. The parser separates them from the options but does
// not judge whether they make sense: an empty string, 'a' and '-x' after '--' come through
// unchanged.
TEST_P(ArgumentsTest, ReadsTheRequest) {
  const ArgumentsCase& c = GetParam();
  // A refused command line throws here, before any field is compared, and GoogleTest reports the
  // exception as a failure of that row.
  const CalRequest request = ParseArguments(c.arguments);
  EXPECT_EQ(request.mode, c.mode);
  EXPECT_EQ(request.operands, c.operands);
  EXPECT_EQ(request.weekNumbers, c.weekNumbers);
  EXPECT_EQ(request.json, c.json);
  EXPECT_EQ(request.lang, c.lang);
  EXPECT_EQ(request.monthsBefore, c.monthsBefore);
  EXPECT_EQ(request.monthsAfter, c.monthsAfter);
  EXPECT_EQ(request.sameYears, c.sameYears);
  EXPECT_EQ(request.inclusive, c.inclusive);
}

// A minus followed by digits is ambiguous, and these rows fix the outcome. '-3', alone or in one
// word with w, asks for neighbouring months unless it follows '--'; '-33', '-1' and '-5877607' are
// years. With --add, even '-3w' is a step, also when it stands before --add, so such a word cannot
// be sorted by what precedes it alone. -A replaces the 1 that -3 sets: '-3 -A 4' gives 1 before
// and 4 after. A lone '3' is a year, while a lone 'feb' is a month.
INSTANTIATE_TEST_SUITE_P(
    Requests, ArgumentsTest,
    testing::Values(
        ArgumentsCase{"nothing_is_this_month", {}, CalMode::kCurrentMonth, {}, false, false, {}},
        ArgumentsCase{
            "month_and_year", {"3", "2004"}, CalMode::kMonth, {"3", "2004"}, false, false, {}},
        ArgumentsCase{"negative_year_is_no_option",
                      {"7", "-5877607"},
                      CalMode::kMonth,
                      {"7", "-5877607"},
                      false,
                      false,
                      {}},
        ArgumentsCase{"options_anywhere",
                      {"3", "-w", "2004", "--json"},
                      CalMode::kMonth,
                      {"3", "2004"},
                      true,
                      true,
                      {}},
        ArgumentsCase{"year_of_pages", {"-y", "-1"}, CalMode::kYear, {"-1"}, false, false, {}},
        ArgumentsCase{
            "year_of_pages_with_weeks", {"-w", "-y", "0"}, CalMode::kYear, {"0"}, true, false, {}},
        ArgumentsCase{"a_year_alone", {"2026"}, CalMode::kYear, {"2026"}, false, false, {}},
        ArgumentsCase{
            "short_options_combine", {"-wy", "2026"}, CalMode::kYear, {"2026"}, true, false, {}},
        ArgumentsCase{"three_months",
                      {"-3", "3", "2004"},
                      CalMode::kMonth,
                      {"3", "2004"},
                      false,
                      false,
                      {},
                      1,
                      1},
        ArgumentsCase{"three_combined_with_weeks",
                      {"-3w"},
                      CalMode::kCurrentMonth,
                      {},
                      true,
                      false,
                      {},
                      1,
                      1},
        ArgumentsCase{"weeks_combined_with_three",
                      {"-w3"},
                      CalMode::kCurrentMonth,
                      {},
                      true,
                      false,
                      {},
                      1,
                      1},
        ArgumentsCase{
            "minus_33_is_a_year", {"3", "-33"}, CalMode::kMonth, {"3", "-33"}, false, false, {}},
        ArgumentsCase{"months_after_and_before",
                      {"-A", "2", "-B1", "sep", "2026"},
                      CalMode::kMonth,
                      {"sep", "2026"},
                      false,
                      false,
                      {},
                      1,
                      2},
        ArgumentsCase{"three_and_more_after",
                      {"-3", "-A", "4"},
                      CalMode::kCurrentMonth,
                      {},
                      false,
                      false,
                      {},
                      1,
                      4},
        ArgumentsCase{"months_after_zero",
                      {"-A0", "3", "2004"},
                      CalMode::kMonth,
                      {"3", "2004"},
                      false,
                      false,
                      {}},
        ArgumentsCase{
            "a_value_after_flags", {"-wA", "5"}, CalMode::kCurrentMonth, {}, true, false, {}, 0, 5},
        ArgumentsCase{
            "same_calendar", {"--same", "2026"}, CalMode::kSame, {"2026"}, false, false, {}},
        ArgumentsCase{"same_calendar_three_each_side",
                      {"--same", "-1", "-n", "3", "--json"},
                      CalMode::kSame,
                      {"-1"},
                      false,
                      true,
                      {},
                      0,
                      0,
                      3},
        ArgumentsCase{"distance_of_negative_dates",
                      {"--distance", "-5877607-07-01", "-1-1-1"},
                      CalMode::kDistance,
                      {"-5877607-07-01", "-1-1-1"},
                      false,
                      false,
                      {}},
        ArgumentsCase{"distance_from_today",
                      {"--distance", "today", "2030-1-1"},
                      CalMode::kDistance,
                      {"today", "2030-1-1"},
                      false,
                      false,
                      {}},
        ArgumentsCase{
            "about_a_year", {"--about", "2004"}, CalMode::kAbout, {"2004"}, false, false, {}},
        ArgumentsCase{"about_a_year_in_a_month",
                      {"--about", "10", "2004"},
                      CalMode::kAbout,
                      {"10", "2004"},
                      false,
                      false,
                      {}},
        ArgumentsCase{"russian",
                      {"--lang", "ru", "3", "2004"},
                      CalMode::kMonth,
                      {"3", "2004"},
                      false,
                      false,
                      kRussian},
        ArgumentsCase{"english_with_equals",
                      {"--lang=en"},
                      CalMode::kCurrentMonth,
                      {},
                      false,
                      false,
                      kEnglish},
        ArgumentsCase{"double_dash_ends_options",
                      {"--", "-x", "2004"},
                      CalMode::kMonth,
                      {"-x", "2004"},
                      false,
                      false,
                      {}},
        ArgumentsCase{"year_minus_3_after_double_dash",
                      {"--", "-3"},
                      CalMode::kYear,
                      {"-3"},
                      false,
                      false,
                      {}},
        ArgumentsCase{"an_empty_operand", {"3", ""}, CalMode::kMonth, {"3", ""}, false, false, {}},
        ArgumentsCase{"y_alone_is_this_year", {"-y"}, CalMode::kYear, {}, false, false, {}},
        ArgumentsCase{"a_month_named_alone", {"feb"}, CalMode::kMonth, {"feb"}, false, false, {}},
        ArgumentsCase{"a_month_named_alone_in_russian_with_three",
                      {"-3", "Сентябрь"},
                      CalMode::kMonth,
                      {"Сентябрь"},
                      false,
                      false,
                      {},
                      1,
                      1},
        ArgumentsCase{"a_number_alone_is_a_year", {"3"}, CalMode::kYear, {"3"}, false, false, {}},
        ArgumentsCase{"steps",
                      {"--add", "2004-1-31", "+1m", "-3d", "+2y"},
                      CalMode::kAdd,
                      {"2004-1-31", "+1m", "-3d", "+2y"},
                      false,
                      false,
                      {}},
        ArgumentsCase{"steps_that_look_like_clusters_of_three",
                      {"-3w", "-33y", "--add", "today", "--json"},
                      CalMode::kAdd,
                      {"-3w", "-33y", "today"},
                      false,
                      true,
                      {}},
        ArgumentsCase{"span", {"--span", "a", "b"}, CalMode::kSpan, {"a", "b"}, false, false, {}},
        ArgumentsCase{"workdays_counting_the_later_date",
                      {"--workdays", "-5877607-07-01", "today", "--inclusive"},
                      CalMode::kWorkdays,
                      {"-5877607-07-01", "today"},
                      false,
                      false,
                      {},
                      0,
                      0,
                      1,
                      true},
        ArgumentsCase{"help", {"--help"}, CalMode::kHelp, {}, false, false, {}},
        ArgumentsCase{"short_help", {"-h"}, CalMode::kHelp, {}, false, false, {}},
        ArgumentsCase{"version", {"--version"}, CalMode::kVersion, {}, false, false, {}}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

// Unlike ArgumentsCase, a row has no name: the suite below passes no name generator, so GoogleTest
// numbers the tests in row order, and inserting a row renumbers those after it.
struct RefusedCase {
  std::vector<std::string> arguments;
  const char* reason;  // in English
};

class UsageTest : public testing::TestWithParam<RefusedCase> {};

// Passing takes both the right exception type and the right text. FAIL covers a call that returns
// normally; an exception of an unrelated type is not caught here and fails the test through
// GoogleTest.
TEST_P(UsageTest, IsAUsageErrorThatSaysWhy) {
  try {
    ParseArguments(GetParam().arguments);
    FAIL() << "no usage error";
  } catch (const UsageError& error) {
    EXPECT_EQ(error.Reason().english, GetParam().reason);
    // The Russian text is only required to exist here; its wording is not compared.
    EXPECT_FALSE(error.Reason().russian.empty());
  }
}

// The rows also fix which word a message names. '-wx' names '-x' and '-.5' names '-.', the letter
// that is no option; '-wh' names '-h', since help and version must stand alone, even from a second
// --help. '-A -1' takes '-1' as the value and refuses it by range, not as a missing value. Limits
// are tested from just outside: 1201 for -A, 0 for -n. The escape character comes back as the four
// characters \033, so that message does not send the control sequence to a terminal.
INSTANTIATE_TEST_SUITE_P(
    Refused, UsageTest,
    testing::Values(
        RefusedCase{{"1", "2", "3"}, "unexpected operand '3'"},
        RefusedCase{{"--add", "2004-1-1"}, "missing operand: --add DATE STEP..."},
        RefusedCase{{"--add"}, "missing operand: --add DATE STEP..."},
        RefusedCase{{"--span", "2004-1-1"}, "missing operand: --span DATE DATE"},
        RefusedCase{{"--workdays", "a", "b", "c"}, "unexpected operand 'c'"},
        RefusedCase{{"--add", "a", "+1d", "--span"}, "'--add' and '--span' do not go together"},
        RefusedCase{{"--inclusive"}, "--inclusive goes with --span and --workdays only"},
        RefusedCase{{"--inclusive", "--distance", "a", "b"},
                    "--inclusive goes with --span and --workdays only"},
        RefusedCase{{"-3w", "--span", "a", "b"}, "-w goes with pages only"},
        RefusedCase{{"-w", "--add", "a", "+1d"}, "-w goes with pages only"},
        RefusedCase{{"--same", "2026", "-n", "\x1b[2J"},
                    "-n takes a whole number from 1 to 1000, not '\\033[2J'"},
        RefusedCase{{"-y", "1", "2"}, "unexpected operand '2'"},
        RefusedCase{{"-y", "1", "--about", "1"}, "'-y' and '--about' do not go together"},
        RefusedCase{{"--distance", "2004-1-1"}, "missing operand: --distance DATE DATE"},
        RefusedCase{{"--about"}, "missing operand: --about [MONTH] YEAR"},
        RefusedCase{{"--about", "1", "2", "3"}, "unexpected operand '3'"},
        RefusedCase{{"--same"}, "missing operand: --same YEAR"},
        RefusedCase{{"--lang"}, "--lang needs a value"},
        RefusedCase{{"--lang", "de"}, "unknown language 'de': write en or ru"},
        RefusedCase{{"--lang=EN"}, "unknown language 'EN': write en or ru"},
        RefusedCase{{"-"}, "unknown option '-'"}, RefusedCase{{"-.5", "3"}, "unknown option '-.'"},
        RefusedCase{{"--yes"}, "unknown option '--yes'"},
        RefusedCase{{"-wx"}, "unknown option '-x'"},
        RefusedCase{{"-w", "--about", "2004"}, "-w goes with pages only"},
        RefusedCase{{"-3", "2026"}, "-3, -A and -B go with a month's page only"},
        RefusedCase{{"-A", "1", "--distance", "today", "today"},
                    "-3, -A and -B go with a month's page only"},
        RefusedCase{{"-A"}, "-A needs a value"},
        RefusedCase{{"-B", "x"}, "-B takes a whole number from 0 to 1200, not 'x'"},
        RefusedCase{{"-A1201"}, "-A takes a whole number from 0 to 1200, not '1201'"},
        RefusedCase{{"-A", "-1"}, "-A takes a whole number from 0 to 1200, not '-1'"},
        RefusedCase{{"--same", "2026", "-n", "0"},
                    "-n takes a whole number from 1 to 1000, not '0'"},
        RefusedCase{{"-n", "2", "3", "2004"}, "-n goes with --same only"},
        RefusedCase{{"--help", "-y"}, "'--help' takes nothing else"},
        RefusedCase{{"--version", "extra"}, "'--version' takes nothing else"},
        RefusedCase{{"-h", "--lang", "ru"}, "'-h' takes nothing else"},
        RefusedCase{{"--help", "--help"}, "'--help' takes nothing else"},
        RefusedCase{{"-hhyy"}, "'-h' takes nothing else"},
        RefusedCase{{"-wh"}, "'-h' takes nothing else"},
        RefusedCase{{"-y", "--version"}, "'--version' takes nothing else"}));

// These calls must return even where ParseArguments would throw, because the language is also
// needed to word the refusal.
TEST(LanguageAsked, TheLastLanguageNamedBeforeTheOperandsEnd) {
  EXPECT_EQ(LanguageAsked({"--lang", "ru", "13", "2004"}), kRussian);
  // The last one wins, whichever of the two spellings each uses.
  EXPECT_EQ(LanguageAsked({"--lang=ru", "--lang", "en"}), kEnglish);
  EXPECT_EQ(LanguageAsked({"--lang", "de"}), std::nullopt);
  // An unknown value is passed over and does not cancel a language named earlier.
  EXPECT_EQ(LanguageAsked({"--lang=ru", "--lang", "de"}), kRussian);
  // After '--' the word --lang is an operand, so it chooses nothing.
  EXPECT_EQ(LanguageAsked({"--", "--lang", "ru"}), std::nullopt);
  // A missing value gives no language here, while ParseArguments refuses the same line with
  // '--lang needs a value'.
  EXPECT_EQ(LanguageAsked({"--lang"}), std::nullopt);
}

}  // namespace
}  // namespace dayvane
