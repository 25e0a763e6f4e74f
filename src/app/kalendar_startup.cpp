// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's creation handler: from nothing to today's month with today selected.
#include "app/kalendar.h"

#include "engine/number_text.h"

namespace dayvane {

void TForm1::FormActivate() {
  state_.memo.reset();
  Button1->setEnabled(false);
  state_.selectedDayText.clear();
  state_.lang = kEnglish;
  LoadTexts(state_.texts);
  ApplyLanguage();
  state_.dayCount = 0;
  const LocalDateTime today = clock_.Now();
  Edit1->SetText(FormatGeneral(today.year));
  DrawStatusLineAtStartup();
  DrawKeypadButtonAndFlags();
  SelectMonthWithPendingDay(today.month, today.day);
}

}  // namespace dayvane
