// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad button beside the year box, and the year that the keypad hands over.
#include "app/kalendar.h"

#include "app/year.h"

namespace dayvane {

// Shows the keypad; one already open is left as it is, neither raised nor emptied.
void TForm1::Button2Click() {
  form5_().ShowWindow();
}

void TForm1::TakeYear(const std::string& text) {
  Edit1->SetText(text);
  Edit1Exit();
}

}  // namespace dayvane
