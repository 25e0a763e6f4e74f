// "About Year" and "About Author": the information window's contents.
#include "app/kalendar.h"

namespace dayvane {

void TForm1::Button3Click() {}

void TForm1::Button4Click() {}

}  // namespace dayvane
