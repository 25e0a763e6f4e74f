// SPDX-License-Identifier: GPL-3.0-or-later
// The clock line.
#include "app/kalendar.h"

#include "engine/number_text.h"
#include "engine/page_title.h"

namespace dayvane {

std::string TForm1::ClockLineDate(const std::string& day, Month month, Year year) const {
  return Text(kClockLinePrefix) + day + " " + MonthAndYear(month, year);
}

std::string TForm1::MonthAndYear(Month month, Year year) const {
  return PageTitle(state_.texts, state_.lang, month, year);
}

// The date and the time come from one reading of the clock, so that a tick at midnight never
// shows the new day with the old day's time.
void TForm1::Timer1Timer() {
  const LocalDateTime now = clock_.Now();
  const std::string date = ClockLineDate(FormatGeneral(now.day), now.month, now.year);
  const std::string time =
      FormatGeneral(now.hour) + ":" + FormatGeneral(now.minute) + ":" + FormatGeneral(now.second);
  Label6->SetCaption(date + " - " + time);
}

}  // namespace dayvane
