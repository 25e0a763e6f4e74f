// SPDX-License-Identifier: GPL-3.0-or-later
// "About Year" and "About Author": what the information window shows.
#include "app/kalendar.h"

#include "app/iabout.h"
#include "engine/calendar.h"
#include "engine/number_text.h"
#include "engine/trimmed.h"
#include "engine/year_facts.h"

namespace dayvane {

namespace {
constexpr int kRows = 5;
constexpr int kCycleRow = 3;  // the sixty-year cycle; the numbers table keeps this row as it is
constexpr std::int32_t kLastMonthWithoutCorrection = 9;  // September

// Most cells of the window begin with one space.
std::string Spaced(const std::string& text) {
  std::string cell(1, ' ');
  cell += text;
  return cell;
}

// A screen reader reads the lower tables by the heading above them.
void NameLowerTables(TForm2& form2) {
  const std::string heading = Trimmed(form2.Label1->Caption());
  form2.StringGrid2->SetAccessibleName(heading);
  form2.StringGrid3->SetAccessibleName(heading);
}
}  // namespace

void TForm1::Button3Click() {
  RefreshMonthPage();
  TForm2& form2 = form2_();
  form2.ShowWindow();
  form2.StringGrid1->SetAccessibleName(HintName(kHintAboutYear));
  for (int row = 0; row < kRows; ++row)
    form2.StringGrid1->SetCell(0, row, Text(kYearInfoCaptions + row));

  Year year = YearFromYearBox();
  form2.StringGrid1->SetCell(1, 0, Spaced(FormatGeneral(year)));
  form2.StringGrid1->SetCell(1, 1, IsLeapYear(year) ? " 366" : " 365");
  std::string animal;
  std::string colour;
  std::string element;
  AnimalName(state_.texts, state_.lang, AnimalIndex(year), animal);
  ColorName(state_.texts, state_.lang, ColorIndex(year), colour);
  ElementName(state_.texts, state_.lang, ColorIndex(year), element);
  form2.StringGrid1->SetCell(1, 2, Text(kCellSpace) + animal);
  form2.StringGrid1->SetCell(1, 3, Spaced(colour));
  form2.StringGrid1->SetCell(1, 4, Text(kCellSpace) + element);

  // The lower part reads the box once more; the text has not changed, nor has its year.
  year = YearFromYearBox();
  form2.Label1->SetCaption(FormatGeneral(year) + Text(kOtherErasHeading));
  NameLowerTables(form2);
  const bool lateMonths = state_.curMonth > kLastMonthWithoutCorrection;
  form2.StringGrid2->SetCell(0, 0, FormatGeneral(OldChristianYear(year, lateMonths)));
  form2.StringGrid2->SetCell(0, 1, FormatGeneral(JewishYear(year, lateMonths)));
  form2.StringGrid2->SetCell(0, 2, FormatGeneral(ChineseYear(year)));
  form2.StringGrid2->SetCell(0, 4, FormatGeneral(BuddhistYear(year)));
  form2.StringGrid3->SetCell(0, 0, Spaced(Text(kOldChristianEra)));
  form2.StringGrid3->SetCell(0, 1, Spaced(Text(kJewishEra)));
  form2.StringGrid3->SetCell(0, 2, Spaced(Text(kChineseEra)));
  form2.StringGrid3->SetCell(0, 4, Spaced(Text(kBuddhistEra)));
  form2.StringGrid3->SetCell(0, kCycleRow, CycleText(state_.texts, state_.lang, ChineseYear(year)));
}

void TForm1::Button4Click() {
  RefreshMonthPage();
  TForm2& form2 = form2_();
  form2.ShowWindow();
  form2.StringGrid1->SetAccessibleName(HintName(kHintAboutAuthor));
  for (int row = 0; row < kRows; ++row)
    form2.StringGrid1->SetCell(0, row, Text(kAuthorCaptions + row));
  for (int row = 0; row < kRows; ++row)
    form2.StringGrid1->SetCell(1, row, Text(kAuthorValues + row));
  form2.Label1->SetCaption(Text(kAboutProgramHeading));
  NameLowerTables(form2);
  for (int row = 0; row < kRows; ++row)
    form2.StringGrid2->SetCell(0, row, Spaced(Text(kProgramCaptions + row)));
  for (int row = 0; row < kRows; ++row)
    form2.StringGrid3->SetCell(0, row, Spaced(Text(kProgramValues + row)));
}

}  // namespace dayvane
