// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's box and editing keys as a screen reader names them.
#include "app/kalendar.h"
#include "app/trimmed.h"
#include "app/year.h"

namespace dayvane {

namespace {
struct KeyName {
  const char* english;
  const char* russian;
};
constexpr KeyName kBackSpace{"Back space", "Стереть"};
constexpr KeyName kChangeSign{"Change sign", "Сменить знак"};
constexpr KeyName kClear{"Clear", "Очистить"};
}  // namespace

void TForm5::ApplyAccessibleNames() {
  Edit1->SetAccessibleName(Trimmed(Label1->Caption()));
  const bool russian = form1_.State().lang == kRussian;
  const auto name = [russian](const KeyName& key) { return russian ? key.russian : key.english; };
  Button13->SetAccessibleName(name(kBackSpace));
  Button12->SetAccessibleName(name(kChangeSign));
  Button11->SetAccessibleName(name(kClear));
}

}  // namespace dayvane
