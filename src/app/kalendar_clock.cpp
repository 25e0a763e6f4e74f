// SPDX-License-Identifier: GPL-3.0-or-later
// The clock line.
#include "app/kalendar.h"

#include "engine/number_text.h"

namespace dayvane {

// The date and the time come from one reading of the clock, so that a tick at midnight never
// shows the new day with the old day's time.
void TForm1::Timer1Timer() {
  const LocalDateTime now = clock_.Now();
  const std::string date = Text(kClockLinePrefix) + FormatGeneral(now.day) + " " +
                           MonthNameOf(now.month) + " " + FormatGeneral(now.year);
  const std::string time =
      FormatGeneral(now.hour) + ":" + FormatGeneral(now.minute) + ":" + FormatGeneral(now.second);
  Label6->SetCaption(date + " - " + time);
}

}  // namespace dayvane
