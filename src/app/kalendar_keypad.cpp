// The keypad button beside the year box.
#include "app/kalendar.h"

namespace dayvane {

void TForm1::Button2Click() {}

}  // namespace dayvane
