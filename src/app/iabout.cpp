// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/iabout.h"

#include "engine/trimmed.h"

namespace dayvane {

namespace {
// Column widths and row heights are the cells without their grid line.
constexpr GridLayout kUpperTableLayout{2, 5, 98, 24, 1};
constexpr GridLayout kNumbersLayout{1, 5, 50, 24, 0};
constexpr GridLayout kNamesLayout{1, 5, 138, 24, 0};

FormLayout InformationWindowLayout() {
  return {"Form2", "Information about", 388, 176, ClientWidth(222), ClientHeight(323)};
}
}  // namespace

TForm2::TForm2(EventGuard& guard, QWidget& owner)
    : Form(guard, InformationWindowLayout(), Role::kSecondary, &owner) {
  StringGrid1 = new StringGrid(this, guard, {"StringGrid1", 8, 8, 201, 129}, kUpperTableLayout);
  Label1 = new Label(this, guard, {"Label1", 9, 144, 15, 13}, "...");
  Label1->SetBold();
  StringGrid2 = new StringGrid(this, guard, {"StringGrid2", 8, 161, 54, 128}, kNumbersLayout);
  StringGrid3 = new StringGrid(this, guard, {"StringGrid3", 67, 160, 142, 128}, kNamesLayout);
  SetHidesOnEscape();
  DescribeCells();
}

// A screen reader reads each value with the label beside it: a value of the upper table with its
// row's header, which the table itself gives, and a cell of a lower table with the cell beside it
// in the other one (an era's number with its name).
void TForm2::DescribeCells() {
  StringGrid2->SetCellDescriber(
      [this](GridCell cell) { return Trimmed(StringGrid3->Cell(0, cell.row)); });
  StringGrid3->SetCellDescriber(
      [this](GridCell cell) { return Trimmed(StringGrid2->Cell(0, cell.row)); });
}

}  // namespace dayvane
