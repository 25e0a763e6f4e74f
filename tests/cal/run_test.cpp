// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program without a process: the day it takes for today and the terminal it writes to
// are given, so the marking of today is checked on a fixed date.
#include "cal/run.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dayvane {
namespace {

constexpr CivilDate kToday{2004, 3, 15};

CalOutcome Cal(const std::vector<std::string>& arguments, bool terminal) {
  return RunCal(arguments, CalSurroundings{kEnglish, '.', kToday, terminal});
}

TEST(Today, ReverseVideoOnATerminalOnly) {
  const std::string marked = "MO  1  8 \x1b[7m15\x1b[27m 22 29\n";
  EXPECT_NE(Cal({}, true).out.find(marked), std::string::npos);
  EXPECT_NE(Cal({"-y", "2004"}, true).out.find("\x1b[7m15\x1b[27m"), std::string::npos);
  EXPECT_EQ(Cal({}, false).out, Cal({"3", "2004"}, false).out);
  EXPECT_EQ(Cal({}, false).out.find('\x1b'), std::string::npos);
  EXPECT_EQ(Cal({"--json"}, true).out.find('\x1b'), std::string::npos);
}

TEST(Today, NoOperandsIsTodaysPageAndJsonNamesTheDay) {
  EXPECT_EQ(Cal({}, false).out.substr(0, 15), "     March 2004");
  EXPECT_NE(Cal({"--json"}, false).out.find("\"today\":15"), std::string::npos);
  EXPECT_NE(Cal({"--json", "4", "2004"}, false).out.find("\"today\":null"), std::string::npos);
}

TEST(Today, AboutWithoutAMonthTakesTodaysMonth) {
  EXPECT_EQ(Cal({"--about", "2004"}, false).out, Cal({"--about", "3", "2004"}, false).out);
}

TEST(Outcome, FailuresAndUsageErrorsWriteNothingToStandardOutput) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{"3", "x"}, 1, "'x' is not a valid floating point value\n"},
      {{"-y", "-5877607"}, 1, "Integer overflow\n"},
      {{"13", "2004"}, 2, std::string(kUsageLine) + "\n"},
  };
  for (const auto& c : cases) {
    const CalOutcome outcome = Cal(c.arguments, false);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.err);
  }
}

}  // namespace
}  // namespace dayvane
