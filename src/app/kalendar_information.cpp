// SPDX-License-Identifier: GPL-3.0-or-later
// "About Year" and "About Author": what the information window shows.
#include "app/kalendar.h"

#include "app/iabout.h"
#include "engine/about_year.h"
#include "engine/number_text.h"
#include "engine/trimmed.h"

namespace dayvane {

namespace {
constexpr int kRows = 5;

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
  for (const YearInfoRow row : kYearInfoRows)
    form2.StringGrid1->SetCell(0, row, Text(YearInfoCaption(row)));

  // Each value is written before the next is worked out: a year beyond the leap test keeps its
  // own cell.
  Year year = YearFromYearBox();
  for (const YearInfoRow row : kYearInfoRows)
    form2.StringGrid1->SetCell(1, row, YearInfoValue(state_.texts, state_.lang, row, year));

  // The lower part reads the box once more; the text has not changed, nor has its year. The
  // numbers table keeps the cycle's row as it is.
  year = YearFromYearBox();
  form2.Label1->SetCaption(OtherErasHeading(state_.texts, state_.lang, year));
  NameLowerTables(form2);
  for (const Era era : kEras)
    form2.StringGrid2->SetCell(0, EraRow(era), FormatGeneral(EraYear(era, year, state_.curMonth)));
  for (const Era era : kEras)
    form2.StringGrid3->SetCell(0, EraRow(era), EraName(state_.texts, state_.lang, era));
  form2.StringGrid3->SetCell(0, kCycleRow, CycleCell(state_.texts, state_.lang, year));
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
