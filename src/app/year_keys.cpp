// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's box and editing keys as a screen reader names them.
#include "app/kalendar.h"
#include "app/trimmed.h"
#include "app/year.h"

namespace dayvane {

void TForm5::ApplyAccessibleNames() {
  Edit1->SetAccessibleName(Trimmed(Label1->Caption()));
  Button13->SetAccessibleName(form1_.Text(kKeypadBackSpace));
  Button12->SetAccessibleName(form1_.Text(kKeypadChangeSign));
  Button11->SetAccessibleName(form1_.Text(kKeypadClear));
}

}  // namespace dayvane
