// "About Year" and "About Author": what the information window shows.
#include "app/kalendar.h"

#include "app/iabout.h"
#include "engine/calendar.h"
#include "engine/number_text.h"
#include "engine/year_facts.h"

namespace dayvane {

namespace {
constexpr int kRows = 5;
constexpr int kCycleRow = 3;  // the sixty-year cycle; the numbers table keeps this row as it is
constexpr std::int32_t kLastMonthWithoutCorrection = 9;  // September

std::string Number(std::int32_t value) {
  return FormatGeneral(std::int64_t{value});
}

// Most cells of the window begin with one space.
std::string Spaced(const std::string& text) {
  std::string cell(1, ' ');
  cell += text;
  return cell;
}
}  // namespace

void TForm1::Button3Click() {
  RefreshMonthPage();
  form2_->ShowWindow();
  for (int row = 0; row < kRows; ++row) form2_->StringGrid1->SetCell(0, row, Text(30 + row));

  std::int32_t year = YearFromYearBox();
  form2_->StringGrid1->SetCell(1, 0, Spaced(Number(year)));
  form2_->StringGrid1->SetCell(1, 1, IsLeapYear(year) ? " 366" : " 365");
  std::string animal;
  std::string colour;
  std::string element;
  AnimalName(state_.texts, state_.lang, AnimalIndex(year), animal);
  ColorName(state_.texts, state_.lang, ColorIndex(year), colour);
  ElementName(state_.texts, state_.lang, ColorIndex(year), element);
  form2_->StringGrid1->SetCell(1, 2, Text(35) + animal);
  form2_->StringGrid1->SetCell(1, 3, Spaced(colour));
  form2_->StringGrid1->SetCell(1, 4, Text(35) + element);

  // The lower part reads the box once more; the text has not changed, nor has its year.
  year = YearFromYearBox();
  form2_->Label1->SetCaption(Number(year) + Text(119));
  const bool lateMonths = state_.curMonth > kLastMonthWithoutCorrection;
  form2_->StringGrid2->SetCell(0, 0, Number(OldChristianYear(year, lateMonths)));
  form2_->StringGrid2->SetCell(0, 1, Number(JewishYear(year, lateMonths)));
  form2_->StringGrid2->SetCell(0, 2, Number(ChineseYear(year)));
  form2_->StringGrid2->SetCell(0, 4, Number(BuddhistYear(year)));
  form2_->StringGrid3->SetCell(0, 0, Spaced(Text(120)));
  form2_->StringGrid3->SetCell(0, 1, Spaced(Text(121)));
  form2_->StringGrid3->SetCell(0, 2, Spaced(Text(122)));
  form2_->StringGrid3->SetCell(0, 4, Spaced(Text(125)));
  form2_->StringGrid3->SetCell(0, kCycleRow,
                               CycleText(state_.texts, state_.lang, ChineseYear(year)));
}

void TForm1::Button4Click() {
  RefreshMonthPage();
  form2_->ShowWindow();
  for (int row = 0; row < kRows; ++row) form2_->StringGrid1->SetCell(0, row, Text(36 + row));
  for (int row = 0; row < kRows; ++row) form2_->StringGrid1->SetCell(1, row, Text(41 + row));
  form2_->Label1->SetCaption(Text(128));
  for (int row = 0; row < kRows; ++row)
    form2_->StringGrid2->SetCell(0, row, Spaced(Text(129 + row)));
  for (int row = 0; row < kRows; ++row)
    form2_->StringGrid3->SetCell(0, row, Spaced(Text(134 + row)));
}

}  // namespace dayvane
