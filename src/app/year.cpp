#include "app/year.h"

#include "app/kalendar.h"

namespace dayvane {

TForm5::TForm5(EventGuard& guard, TForm1& form1)
    : Form(guard, {"Form5", "Year", 547, 190, ClientWidth(190), ClientHeight(325)},
           Role::Secondary),
      form1_(form1) {}

}  // namespace dayvane
