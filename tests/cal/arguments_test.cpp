// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/arguments.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cal/usage_error.h"

namespace dayvane {
namespace {

struct ArgumentsCase {
  const char* name;
  std::vector<std::string> arguments;
  CalMode mode;
  std::vector<std::string> operands;
  bool weekNumbers;
  bool json;
  std::optional<Lang> lang;
};

class ArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(ArgumentsTest, ReadsTheRequest) {
  const ArgumentsCase& c = GetParam();
  const CalRequest request = ParseArguments(c.arguments);
  EXPECT_EQ(request.mode, c.mode);
  EXPECT_EQ(request.operands, c.operands);
  EXPECT_EQ(request.weekNumbers, c.weekNumbers);
  EXPECT_EQ(request.json, c.json);
  EXPECT_EQ(request.lang, c.lang);
}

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
        ArgumentsCase{"distance_of_negative_dates",
                      {"--distance", "-5877607-07-01", "-1-1-1"},
                      CalMode::kDistance,
                      {"-5877607-07-01", "-1-1-1"},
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
        ArgumentsCase{"an_empty_operand", {"3", ""}, CalMode::kMonth, {"3", ""}, false, false, {}},
        ArgumentsCase{"help_wins", {"--help", "-y"}, CalMode::kHelp, {}, false, false, {}},
        ArgumentsCase{"version", {"--version"}, CalMode::kVersion, {}, false, false, {}}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

class UsageTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageTest, IsAUsageError) {
  EXPECT_THROW(ParseArguments(GetParam()), UsageError);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, UsageTest,
    testing::Values(std::vector<std::string>{"2004"}, std::vector<std::string>{"1", "2", "3"},
                    std::vector<std::string>{"-y"}, std::vector<std::string>{"-y", "1", "2"},
                    std::vector<std::string>{"-y", "1", "--about", "1"},
                    std::vector<std::string>{"--distance", "2004-1-1"},
                    std::vector<std::string>{"--about"},
                    std::vector<std::string>{"--about", "1", "2", "3"},
                    std::vector<std::string>{"--lang"}, std::vector<std::string>{"--lang", "de"},
                    std::vector<std::string>{"--lang=EN"}, std::vector<std::string>{"-"},
                    std::vector<std::string>{"-.5", "3"}, std::vector<std::string>{"--yes"},
                    std::vector<std::string>{"-w", "--about", "2004"}));

}  // namespace
}  // namespace dayvane
