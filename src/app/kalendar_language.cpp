// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch: every fixed caption and grid label in the current language.
#include "app/kalendar.h"

#include "engine/distance.h"
#include "engine/month_picker.h"
#include "engine/number_text.h"
#include "engine/page_title.h"

namespace dayvane {

namespace {
// The code under which Qt keeps its translation into the language; none for English, Qt's own.
std::string QtLanguageCode(Lang lang) {
  return lang == kRussian ? "ru" : "";
}
}  // namespace

std::string TForm1::MonthNameOf(Month month) const {
  return MonthTitle(state_.texts, state_.lang, month);
}

// Reads state_.lang, so the caller sets the new language first. Captions built from live state,
// the month names and the years, are worked out again here rather than translated in place.
void TForm1::ApplyLanguage() {
  for (int row = 0; row < kPageWeekdayRows; ++row)
    StringGrid1->SetCell(0, row, Text(kWeekdayAbbreviations + row));
  // Column 0 is the fixed column, so months start at column 1. Months count from 1 while the texts
  // start at offset 0, hence the - 1: January adds 0, December adds 11. The result is dereferenced
  // unchecked, so every place these loops visit must hold a month.
  for (int column = 1; column <= kPickerMonthsPerRow; ++column)
    for (int row = 0; row < kPickerRows; ++row)
      StringGrid2->SetCell(column, row,
                           Text(kMonthAbbreviations - 1 + *MonthAtPickerPlace(column, row)));
  for (const ResultRow row : kResultRows) StringGrid3->SetCell(0, row, Text(ResultRowLabel(row)));
  Label1->SetCaption(Text(kYearBoxLabel));
  Button3->SetCaption(Text(kAboutYearCaption));
  Button4->SetCaption(Text(kAboutAuthorCaption));
  Button1->SetCaption(Text(kMemorizeButtonCaption));
  Label10->SetCaption(Text(kResultHeading));
  Panel5->SetCaption(Text(kFirstDateHeading));
  Panel6->SetCaption(Text(kSecondDateHeading));
  Panel7->SetCaption(Text(kMemorizePanelCaption));
  Label2->SetCaption(MonthNameOf(state_.curMonth));
  Label5->SetCaption(MonthNameOf(state_.curMonth));
  Label3->SetCaption(Text(kYearPrefix) + Edit1->Text());
  // Without a memorized date the second panel keeps the bare prefix; with one, the block below
  // writes the month and year from the memo, not from the page shown.
  Label7->SetCaption(Text(kYearPrefix));
  if (state_.memo) {
    Label8->SetCaption(MonthNameOf(state_.memo->month));
    Label7->SetCaption(Text(kYearPrefix) + FormatGeneral(state_.memo->year));
  }
  // Must follow the captions: the year box takes its accessible name from the caption Label1 has
  // just been given.
  ApplyAccessibleTexts();
  qtTexts_.Use(QtLanguageCode(state_.lang));
}

void TForm1::Image1Click() {
  ClearStatusLine();
  // Set before ApplyLanguage, which takes its texts by this value.
  state_.lang = kRussian;
  ApplyLanguage();
  AnnounceLanguage(kHintRussianFlag);
}

void TForm1::Image2Click() {
  ClearStatusLine();
  state_.lang = kEnglish;
  ApplyLanguage();
  AnnounceLanguage(kHintEnglishFlag);
}

}  // namespace dayvane
