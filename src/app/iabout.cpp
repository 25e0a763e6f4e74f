#include "app/iabout.h"

namespace dayvane {

TForm2::TForm2(EventGuard& guard)
    : Form(guard, {"Form2", "Information about", 388, 176, ClientWidth(222), ClientHeight(323)},
           Role::Secondary) {}

}  // namespace dayvane
