#pragma once

#include "toolkit/form.h"

namespace dayvane {

class TForm1;

// The year keypad.
class TForm5 : public Form {
 public:
  TForm5(EventGuard& guard, TForm1& form1);

 private:
  TForm1& form1_;
};

}  // namespace dayvane
