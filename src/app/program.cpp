#include "app/program.h"

#include "engine/failure.h"

namespace dayvane {

Program::Program(const Seams& seams) : guard_(seams.errors, FailureMessage) {
  form1_ = std::make_unique<TForm1>(guard_, seams.clock, seams.decimalSeparator);
  form2_ = std::make_unique<TForm2>(guard_, form1_.get());
  form5_ = std::make_unique<TForm5>(guard_, *form1_);
  form1_->SetInformationWindow(form2_.get());
  form1_->SetKeypadWindow(form5_.get());
}

Program::~Program() = default;

}  // namespace dayvane
