#pragma once

#include "toolkit/form.h"

namespace dayvane {

// The information window: what "About Year" and "About Author" write.
class TForm2 : public Form {
 public:
  explicit TForm2(EventGuard& guard);
};

}  // namespace dayvane
