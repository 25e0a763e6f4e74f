// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/string_grid.h"

namespace dayvane {

// The information window: an upper table of captions and values, and under a heading two lower
// tables of numbers and names. It has no handlers of its own; "About Year" and "About Author" of
// the main window write its cells and its heading.
class TForm2 : public Form {
 public:
  // The owner, when given, is the main window, which the information window stays with.
  explicit TForm2(EventGuard& guard, QWidget* owner = nullptr);

  // Controls, in the order the window declares them.
  StringGrid* StringGrid1;
  Label* Label1;
  StringGrid* StringGrid2;
  StringGrid* StringGrid3;

 private:
  void DescribeCells();
};

}  // namespace dayvane
