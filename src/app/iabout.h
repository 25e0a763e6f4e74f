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
  // Made hidden, the first time "About Year" or "About Author" asks for it. The owner is the
  // main window, which the information window stays with and goes with.
  TForm2(EventGuard& guard, QWidget& owner);

  // Controls, in the order the window declares them, top to bottom.
  StringGrid* StringGrid1;  // the upper table: a caption and a value a row ("Number of Days")
  Label* Label1;            // the lower tables' heading: "2004 year is:" or "About program:"
  StringGrid* StringGrid2;  // the lower left table: the year in four other eras, or the
                            // program's captions ("NAME", "Version", ...)
  StringGrid* StringGrid3;  // the lower right table: the names of those eras and the sixty-year
                            // cycle, or the program's name, version, date and site

 private:
  void DescribeCells();
};

}  // namespace dayvane
