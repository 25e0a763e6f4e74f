// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program without a process: the day it takes for today and the terminal it writes to
// are given, so the marking of today is checked on a fixed date.
#include "cal/run.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dayvane {
namespace {

// Runs complete command lines through RunCal and checks the exit status, standard output and
// standard error. Cal fixes the language to English and lets a test choose whether there is a
// terminal; CalIn fixes no terminal and lets it choose the language. Both pass kToday, so
// expectations about the current day rest on Monday 15 March 2004. Many tests compare two runs
// that must print the same, which keeps page text out of the expectations.
constexpr CivilDate kToday{2004, 3, 15};

CalOutcome Cal(const std::vector<std::string>& arguments, bool terminal) {
  return RunCal(arguments, CalSurroundings{kEnglish, '.', kToday, terminal});
}

TEST(Today, ReverseVideoOnATerminalOnly) {
  // Each row is a weekday and each column a week, so the Monday row holds 1, 8, 15, 22 and 29.
  // Codes 7 and 27 switch reverse video on and off around the two digits alone, so the visible
  // columns do not move.
  const std::string marked = "MO  1  8 \x1b[7m15\x1b[27m 22 29\n";
  EXPECT_NE(Cal({}, true).out.find(marked), std::string::npos);
  EXPECT_NE(Cal({"-y", "2004"}, true).out.find("\x1b[7m15\x1b[27m"), std::string::npos);
  // Without a terminal, the current month prints exactly as when it is asked for by number.
  EXPECT_EQ(Cal({}, false).out, Cal({"3", "2004"}, false).out);
  EXPECT_EQ(Cal({}, false).out.find('\x1b'), std::string::npos);
  EXPECT_EQ(Cal({"--json"}, true).out.find('\x1b'), std::string::npos);
}

TEST(Today, NoOperandsIsTodaysPageAndJsonNamesTheDay) {
  EXPECT_EQ(Cal({}, false).out.substr(0, 15), "     March 2004");
  EXPECT_NE(Cal({"--json"}, false).out.find("\"today\":15"), std::string::npos);
  // Today is not in April, so the field stays but holds null.
  EXPECT_NE(Cal({"--json", "4", "2004"}, false).out.find("\"today\":null"), std::string::npos);
}

TEST(Today, AboutWithoutAMonthTakesTodaysMonth) {
  EXPECT_EQ(Cal({"--about", "2004"}, false).out, Cal({"--about", "3", "2004"}, false).out);
}

CalOutcome CalIn(Lang lang, const std::vector<std::string>& arguments) {
  return RunCal(arguments, CalSurroundings{lang, '.', kToday, false});
}

// Status 1 gives the message alone; status 2, for a command line that is itself wrong, adds the
// usage line. The two can lie close together: in '3 x' the year is refused with status 1, while in
// '13 2004' the month is refused with status 2. The year -5877607 fails as a whole because the
// range starts only on 1 July of it.
TEST(Outcome, FailuresAndUsageErrorsWriteNothingToStandardOutput) {
  const std::string usage = UsageLine(kEnglish) + "\n";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{"3", "x"}, 1, "dayvane-cal: 'x' is not a valid floating point value\n"},
      {{"-y", "-5877607"}, 1, "dayvane-cal: Integer overflow\n"},
      {{"--same", "5879203"},
       1,
       "dayvane-cal: not all the pages of 5879203 are in the range: --same takes the years "
       "-5877606 to 5879202\n"},
      {{"-A", "1", "12", "5879202"}, 1, "dayvane-cal: Integer overflow\n"},
      {{"-B", "1", "7", "-5877607"}, 1, "dayvane-cal: Integer overflow\n"},
      {{"13", "2004"},
       2,
       "dayvane-cal: '13' is no month: write 1 to 12 or a month's name\n" + usage},
      {{"--lang", "de", "3", "2004"},
       2,
       "dayvane-cal: unknown language 'de': write en or ru\n" + usage},
      {{"--distance", "2026-2-30", "2026-3-1"},
       2,
       "dayvane-cal: there is no date '2026-2-30': that month has 28 days\n" + usage},
      {{"3", "2004", "5"}, 2, "dayvane-cal: unexpected operand '5'\n" + usage},
  };
  for (const auto& c : cases) {
    const CalOutcome outcome = Cal(c.arguments, false);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.err);
  }
}

// --lang outranks the surroundings in both directions, and it takes effect even though the line
// fails for another reason, here the month 13.
TEST(Outcome, TheReasonSpeaksTheLanguageAskedFor) {
  const std::string reason =
      "dayvane-cal: '13' — не месяц: пишите число от 1 до 12 или название "
      "месяца\n";
  const std::string russianUsage = UsageLine(kRussian) + "\n";
  EXPECT_EQ(CalIn(kRussian, {"13", "2004"}).err, reason + russianUsage);
  EXPECT_EQ(CalIn(kEnglish, {"--lang", "ru", "13", "2004"}).err, reason + russianUsage);
  EXPECT_EQ(CalIn(kRussian, {"--lang=en", "13", "2004"}).err,
            std::string("dayvane-cal: '13' is no month: write 1 to 12 or a month's name\n") +
                UsageLine(kEnglish) + "\n");
  // An unknown language leaves the environment's.
  EXPECT_EQ(CalIn(kRussian, {"--lang", "de"}).err,
            std::string("dayvane-cal: неизвестный язык 'de': пишите en или ru\n") + russianUsage);
}

TEST(Outcome, HelpInTheEnvironmentsLanguage) {
  const std::string english = CalIn(kEnglish, {"--help"}).out;
  const std::string russian = CalIn(kRussian, {"-h"}).out;
  EXPECT_TRUE(english.starts_with(UsageLine(kEnglish) + "\n\nPrints the page of a month"));
  EXPECT_TRUE(russian.starts_with(UsageLine(kRussian) + "\n\nПечатает страницу месяца"));
  // The same table of options: each option column of the English text opens a Russian line.
  constexpr std::size_t kOptionColumn = 26;
  // Counts the options compared, so that the loop cannot pass by finding none.
  std::size_t options = 0;
  for (std::size_t at = english.find("\n  "); at != std::string::npos;
       at = english.find("\n  ", at + 1)) {
    // The newline plus 26 columns: the option, its operands and the padding up to the description.
    // Finding this unchanged in the Russian text checks the alignment too.
    const std::string option = english.substr(at, kOptionColumn + 1);
    if (option[3] == ' ' || option[3] == '(') continue;  // a continued description, no operands
    ++options;
    EXPECT_NE(russian.find(option), std::string::npos) << option;
  }
  EXPECT_GT(options, 0u);
}

TEST(Outcome, HelpAndVersionTakeNothingElse) {
  EXPECT_EQ(Cal({"-h"}, false).out, Cal({"--help"}, false).out);
  EXPECT_EQ(Cal({"-h"}, false).status, 0);
  EXPECT_EQ(Cal({"--version", "extra"}, false).status, 2);
  EXPECT_EQ(
      Cal({"--version", "extra"}, false).err,
      std::string("dayvane-cal: '--version' takes nothing else\n") + UsageLine(kEnglish) + "\n");
}

TEST(Pages, AYearAloneIsTheYearAndMonthsGoByName) {
  EXPECT_EQ(Cal({"2026"}, false).out, Cal({"-y", "2026"}, false).out);
  EXPECT_EQ(Cal({"-wy", "2026"}, false).out, Cal({"-w", "-y", "2026"}, false).out);
  EXPECT_EQ(Cal({"sep", "2026"}, false).out, Cal({"9", "2026"}, false).out);
  EXPECT_EQ(Cal({"Сентябрь", "2026"}, false).out, Cal({"9", "2026"}, false).out);
  EXPECT_EQ(Cal({"--about", "окт", "2004"}, false).out, Cal({"--about", "10", "2004"}, false).out);
}

TEST(Pages, ThreeMonthsAcross) {
  // February 2004 starts on a Sunday and has 29 days, so 1 and 29 both fall in its last row. The
  // same text must come from -3 with the month given, from -3 with today's month, and from -B 1
  // with -A1.
  const std::string expected =
      "   February 2004           March 2004            April 2004\n"
      "MO     2  9 16 23     MO  1  8 15 22 29     MO     5 12 19 26\n"
      "TU     3 10 17 24     TU  2  9 16 23 30     TU     6 13 20 27\n"
      "WE     4 11 18 25     WE  3 10 17 24 31     WE     7 14 21 28\n"
      "TH     5 12 19 26     TH  4 11 18 25        TH  1  8 15 22 29\n"
      "FR     6 13 20 27     FR  5 12 19 26        FR  2  9 16 23 30\n"
      "SA     7 14 21 28     SA  6 13 20 27        SA  3 10 17 24\n"
      "SU  1  8 15 22 29     SU  7 14 21 28        SU  4 11 18 25\n";
  EXPECT_EQ(Cal({"-3", "3", "2004"}, false).out, expected);
  EXPECT_EQ(Cal({"-3"}, false).out, expected);
  EXPECT_EQ(Cal({"-B", "1", "-A1", "mar", "2004"}, false).out, expected);
  EXPECT_EQ(Cal({"-A", "0", "3", "2004"}, false).out, Cal({"3", "2004"}, false).out);
}

TEST(Pages, MonthsAfterCrossTheYearInBandsOfThree) {
  // November and the three months after it make four pages: three in the first band and February
  // 2005 alone in a second, after a blank line.
  const std::string text = Cal({"-A", "3", "11", "2004"}, false).out;
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "   November 2004         December 2004          January 2005");
  const std::size_t band = text.find("\n\n");
  // Fatal, because the position arithmetic below would be meaningless with npos.
  ASSERT_NE(band, std::string::npos);
  // band + 2 skips both newlines to the start of the second title line, and the length runs to the
  // next newline.
  EXPECT_EQ(text.substr(band + 2, text.find('\n', band + 2) - band - 2), "   February 2005");
  // The year before 0 is -1, so two months before January 0 is November -1.
  const std::string early = Cal({"-B", "2", "1", "0"}, false).out;
  EXPECT_EQ(early.substr(0, early.find('\n')),
            "    November -1           December -1            January 0");
}

TEST(Habits, YAloneIsThisYearAndAMonthNamedAloneIsOfThisYear) {
  EXPECT_EQ(Cal({"-y"}, false).out, Cal({"-y", "2004"}, false).out);
  EXPECT_EQ(Cal({"-wy"}, false).out, Cal({"-w", "2004"}, false).out);
  EXPECT_EQ(Cal({"feb"}, false).out, Cal({"2", "2004"}, false).out);
  EXPECT_EQ(Cal({"Сентябрь"}, false).out, Cal({"9", "2004"}, false).out);
  EXPECT_EQ(Cal({"-3", "feb"}, false).out, Cal({"-3", "2", "2004"}, false).out);
  EXPECT_EQ(Cal({"--json", "dec"}, false).out, Cal({"--json", "12", "2004"}, false).out);
  // A number alone is still a year, and a word that names no month is no month.
  EXPECT_EQ(Cal({"3"}, false).out, Cal({"-y", "3"}, false).out);
  // A lone word that is not a number is read as a month, so the message speaks of months, not
  // years.
  EXPECT_EQ(Cal({"fbe"}, false).err,
            "dayvane-cal: 'fbe' is no month: write 1 to 12 or a month's name\n" +
                UsageLine(kEnglish) + "\n");
}

TEST(Arithmetic, TodayIsTheDayTheProgramIsGiven) {
  EXPECT_EQ(Cal({"--add", "today", "+1d"}, false).out, "2004-03-16 Tuesday\n");
  // Steps apply from left to right: 15 March less 21 days is 23 February, and a month later is 23
  // March. The other order would give 25 March.
  EXPECT_EQ(Cal({"--add", "today", "-3w", "+1m"}, false).out, "2004-03-23 Tuesday\n");
  // Nine months lead from 15 March to 15 December, and ten more days to the 25th.
  EXPECT_EQ(Cal({"--span", "today", "2004-12-25"}, false).out,
            "0 years, 9 months, 10 days\n285 days in all\n");
  // The later date counts only with --inclusive; here that is one Monday, which also exercises the
  // singular form.
  EXPECT_EQ(Cal({"--workdays", "today", "today", "--inclusive"}, false).out, "1 working day\n");
  // Monday to the next Monday counts 15 to 19 March: the weekend and the 22nd itself are left out.
  EXPECT_EQ(CalIn(kRussian, {"--workdays", "сегодня", "2004-3-22"}).out, "5 рабочих дней\n");
}

// No usage line follows these messages, since the command lines are well formed and only the
// result or the year lies outside the range.
TEST(Outcome, BilingualFailuresOfTheRangeInTheLanguageAskedFor) {
  EXPECT_EQ(CalIn(kRussian, {"--add", "5879202-12-31", "+1d"}).err,
            "dayvane-cal: '+1d' от 5879202-12-31 уходит дальше последней даты диапазона, "
            "5879202-12-31\n");
  EXPECT_EQ(CalIn(kRussian, {"--lang", "en", "--same", "-5877607"}).err,
            "dayvane-cal: not all the pages of -5877607 are in the range: --same takes the "
            "years -5877606 to 5879202\n");
  EXPECT_EQ(CalIn(kRussian, {"--lang", "en", "--same", "-5877607"}).status, 1);
}

TEST(Outcome, TheUsageLineSpeaksTheLanguageToo) {
  // Only the leading word is translated; the synopsis is the same text in both languages.
  EXPECT_EQ(UsageLine(kEnglish), std::string("usage: ") + kSynopsis);
  EXPECT_EQ(UsageLine(kRussian), std::string("использование: ") + kSynopsis);
  // --span without its dates is a usage error, so the usage line must close the output on a line
  // of its own.
  const std::string err = CalIn(kRussian, {"--span"}).err;
  EXPECT_TRUE(err.ends_with("\n" + UsageLine(kRussian) + "\n")) << err;
}

TEST(Today, ReverseVideoWithTheNeighbouringMonths) {
  // March stands between February and April here, and the mark must survive the side-by-side
  // layout.
  EXPECT_NE(Cal({"-3"}, true).out.find("\x1b[7m15\x1b[27m"), std::string::npos);
}

}  // namespace
}  // namespace dayvane
