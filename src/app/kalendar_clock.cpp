// The clock line.
#include "app/kalendar.h"

#include "engine/number_text.h"

namespace dayvane {

namespace {
std::string Number(int value) {
  return FormatGeneral(std::int64_t{value});
}
}  // namespace

// The date and the time come from one reading of the clock, so that a tick at midnight never
// shows the new day with the old day's time.
void TForm1::Timer1Timer() {
  const LocalDateTime now = clock_.Now();
  const std::string date =
      Text(29) + Number(now.day) + " " + MonthNameOf(now.month) + " " + Number(now.year);
  const std::string time = Number(now.hour) + ":" + Number(now.minute) + ":" + Number(now.second);
  Label6->SetCaption(date + " - " + time);
}

}  // namespace dayvane
