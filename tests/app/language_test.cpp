// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch: every fixed caption in the chosen language, nothing else touched.
#include <gtest/gtest.h>

#include <ostream>

#include "app_fixture.h"

namespace dayvane::testing {
namespace {

// Checks that ApplyLanguage writes the expected words on the main form and leaves the user's data
// alone. Read gathers the texts of grids, labels, buttons and panels into one Captions value,
// which the parameterized test compares with the lists of its LanguageCase and then with a second
// reading. Two further tests combine the switch with a year still being typed and with the day
// numbers of the page. The language has to be set in State first, because ApplyLanguage takes no
// argument.
struct Captions {
  std::vector<std::string> weekdays;
  std::vector<std::string> months;
  std::vector<std::string> resultLabels;
  std::vector<std::string> fixed;  // Label1, Button3, Button4, Button1, Label10, Panel5..7
  std::vector<std::string> dates;  // Label2, Label5, Label3, Label7
};

Captions Read(TForm1& form) {
  Captions captions;
  for (int row = 0; row < 7; ++row) captions.weekdays.push_back(form.StringGrid1->Cell(0, row));
  // Read row by row, so cell (column, row) lands at index row * 7 + column: January at (1, 0) is
  // entry 1 and July at (1, 1) is entry 8. Entries 0 and 7 are the empty cells of column 0.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 7; ++column)
      captions.months.push_back(form.StringGrid2->Cell(column, row));
  for (int row = 0; row < 6; ++row) captions.resultLabels.push_back(form.StringGrid3->Cell(0, row));
  // Vectors are compared by position, so this order and that of the expected lists must change
  // together.
  captions.fixed = {form.Label1->Caption(),  form.Button3->Caption(), form.Button4->Caption(),
                    form.Button1->Caption(), form.Label10->Caption(), form.Panel5->Caption(),
                    form.Panel6->Caption(),  form.Panel7->Caption()};
  // Label7 belongs to the memorized date; with nothing memorized its text ends after the colon.
  captions.dates = {form.Label2->Caption(), form.Label5->Caption(), form.Label3->Caption(),
                    form.Label7->Caption()};
  return captions;
}

struct LanguageCase {
  const char* name;
  friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }
  Lang lang;
  Captions expected;
};

class LanguageTest : public ProgramTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, ApplyLanguageWritesEveryCaption) {
  const LanguageCase& c = GetParam();
  Start();
  State().lang = c.lang;
  Main().ApplyLanguage();
  const Captions once = Read(Main());
  EXPECT_EQ(once.weekdays, c.expected.weekdays);
  EXPECT_EQ(once.months, c.expected.months);
  EXPECT_EQ(once.resultLabels, c.expected.resultLabels);
  EXPECT_EQ(once.fixed, c.expected.fixed);
  EXPECT_EQ(once.dates, c.expected.dates);
  // Applying the same language again must give the same texts, which would fail if a caption were
  // extended instead of rewritten.
  Main().ApplyLanguage();
  const Captions twice = Read(Main());
  EXPECT_EQ(twice.weekdays, once.weekdays);
  EXPECT_EQ(twice.months, once.months);
  EXPECT_EQ(twice.fixed, once.fixed);
  EXPECT_EQ(twice.dates, once.dates);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    ::testing::Values(LanguageCase{"Russian",
                                   kRussian,
                                   {{"ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ", "ВС"},
                                    {"", "Янв", "Фев", "Мар", "Апр", "Май", "Июн", "", "Июл", "Авг",
                                     "Сен", "Окт", "Ноя", "Дек"},
                                    {"В днях:", "В неделях:", "В месяцах:", "В часах:",
                                     "В минутах:", "В секундах:"},
                                    {"Год:", "Об этом годе", "Об авторе", ">",
                                     "РЕЗУЛЬТАТ:", "1-ая дата", "2-ая дата", "Запомнить"},
                                    {"Июнь", "Июнь", "год: 2004", "год: "}}},
                      LanguageCase{"English",
                                   kEnglish,
                                   {{"MO", "TU", "WE", "TH", "FR", "SA", "SU"},
                                    {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "", "Jul", "Aug",
                                     "Sep", "Oct", "Nov", "Dec"},
                                    {" In days:", " In weeks:", " In months:", " In hours:",
                                     " In minutes:", " In seconds:"},
                                    {"Year:", "About Year", "About Author", ">",
                                     "RESULT:", "1-st date", "2-nd date", "MEMORIZE"},
                                    {"June", "June", "year: 2004", "year: "}}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

// The year line follows the text in the year box, not curYear: it shows 1999 while curYear is
// still 2004, because the box has not been left.
TEST_F(ProgramTest, LanguageSwitchShowsTheEditedYearNotYetLeft) {
  Start();
  TypeYear("1999");
  State().lang = kRussian;
  Main().ApplyLanguage();
  EXPECT_EQ(Main().Label3->Caption(), "год: 1999");
  EXPECT_EQ(State().curYear, 2004);
  EXPECT_EQ(Main().Label4->Caption(), "15");
  EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(ProgramTest, LanguageSwitchLeavesDayNumbersAndSelectedDayAlone) {
  Start();
  const auto days = DayNumbers();
  State().lang = kRussian;
  Main().ApplyLanguage();
  EXPECT_EQ(DayNumbers(), days);
  EXPECT_EQ(Main().Label4->Caption(), "15");
  // With no date memorized the six results are empty, and switching the language must not fill
  // them.
  EXPECT_EQ(ResultValues(), std::vector<std::string>(6, ""));
}

}  // namespace
}  // namespace dayvane::testing
