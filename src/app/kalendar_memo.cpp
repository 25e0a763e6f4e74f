// Memorizing a date and the distance to it.
#include "app/kalendar.h"

namespace dayvane {

void TForm1::Button1Click() {}

void TForm1::DistanceStep() {}

}  // namespace dayvane
