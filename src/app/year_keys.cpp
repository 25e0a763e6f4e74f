// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's box and editing keys as a screen reader names them.
#include "app/kalendar.h"
#include "app/year.h"
#include "engine/trimmed.h"

namespace dayvane {

// The box is named by the prompt that its label shows once the keypad is active, from the
// keypad's making on, so that it is named anew only when the language changed.
void TForm5::ApplyAccessibleNames() {
  Edit1->Rename(Trimmed(form1_.Text(kKeypadPrompt)));
  Button13->SetAccessibleName(form1_.Text(kKeypadBackSpace));
  Button12->SetAccessibleName(form1_.Text(kKeypadChangeSign));
  Button11->SetAccessibleName(form1_.Text(kKeypadClear));
}

}  // namespace dayvane
