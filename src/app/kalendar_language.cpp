// The language switch: every fixed caption and grid label in the current language.
#include "app/kalendar.h"

#include "engine/number_text.h"

namespace dayvane {

std::string TForm1::MonthNameOf(std::int32_t month) const {
  std::string name;
  MonthName(state_.texts, state_.lang, month, name);
  return name;
}

void TForm1::ApplyLanguage() {
  for (int row = 0; row <= 6; ++row) StringGrid1->SetCell(0, row, Text(1 + row));
  for (int column = 1; column <= 6; ++column) {
    StringGrid2->SetCell(column, 0, Text(7 + column));
    StringGrid2->SetCell(column, 1, Text(13 + column));
  }
  for (int row = 0; row <= 5; ++row) StringGrid3->SetCell(0, row, Text(20 + row));
  Label1->SetCaption(Text(90));
  Button3->SetCaption(Text(91));
  Button4->SetCaption(Text(92));
  Button1->SetCaption(Text(93));
  Label10->SetCaption(Text(112));
  Panel5->SetCaption(Text(113));
  Panel6->SetCaption(Text(114));
  Panel7->SetCaption(Text(115));
  Label2->SetCaption(MonthNameOf(state_.curMonth));
  Label5->SetCaption(MonthNameOf(state_.curMonth));
  Label3->SetCaption(Text(26) + Edit1->Text());
  Label7->SetCaption(Text(26));
  if (state_.memo) {
    Label8->SetCaption(MonthNameOf(state_.memo->month));
    Label7->SetCaption(Text(26) + FormatGeneral(std::int64_t{state_.memo->year}));
  }
}

void TForm1::Image1Click() {
  ClearStatusLine();
  state_.lang = kRussian;
  ApplyLanguage();
}

void TForm1::Image2Click() {
  ClearStatusLine();
  state_.lang = kEnglish;
  ApplyLanguage();
}

}  // namespace dayvane
