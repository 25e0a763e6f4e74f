// The clock line.
#include "app/kalendar.h"

namespace dayvane {

void TForm1::Timer1Timer() {}

}  // namespace dayvane
