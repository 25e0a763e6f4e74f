// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "engine/failure.h"

namespace dayvane {

// Each window takes the window font itself as it is made (Form), before its controls; the
// application's font is left as the platform gives it.
Program::Program(const Seams& seams) : guard_(seams.errors, FailureMessage) {
  form1_ = std::make_unique<TForm1>(guard_, seams.clock, seams.decimalSeparator);
  form1_->SetInformationWindow([this]() -> TForm2& { return Form2(); });
  form1_->SetKeypadWindow([this]() -> TForm5& { return Form5(); });
}

TForm2& Program::Form2() {
  if (!form2_) form2_ = std::make_unique<TForm2>(guard_, form1_.get());
  return *form2_;
}

TForm5& Program::Form5() {
  if (!form5_) form5_ = std::make_unique<TForm5>(guard_, *form1_);
  return *form5_;
}

Program::~Program() = default;

}  // namespace dayvane
