// The status line, the keypad button and the two flags, drawn pixel by pixel.
#include "app/kalendar.h"

namespace dayvane {

void TForm1::ClearStatusLine() {}

void TForm1::ShowStatusHint(std::int32_t) {}

void TForm1::DrawStatusLineAtStartup() {}

void TForm1::DrawKeypadButtonAndFlags() {}

}  // namespace dayvane
