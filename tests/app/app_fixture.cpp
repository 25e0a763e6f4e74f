// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include <QApplication>
#include <QTest>

#include "support/window_activation.h"

namespace dayvane::testing {

// Runs the program on a fixed clock with recorded errors, drives its windows with synthetic mouse
// events and reads grid cells back as strings. Start has to come first, since Main() dereferences
// program_, which is null until then.
void ProgramTest::Start(LocalDateTime now, char decimalSeparator) {
  clock_.now = now;
  program_ = std::make_unique<Program>(Seams{clock_, decimalSeparator, errors_});
  Main().show();
  testing::WindowSystemActivates(&Main());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
}

void ProgramTest::TearDown() {
  program_.reset();
  // Events still queued are handled here rather than during the next test.
  QApplication::processEvents();
}

void ProgramTest::PressCell(StringGrid& grid, int column, int row) {
  // CellRect counts from the client area, mouseClick from the widget's corner; ClientOrigin
  // bridges the two.
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier,
                    grid.CellRect({column, row}).center() + grid.ClientOrigin());
}

void ProgramTest::Click(QWidget& control) {
  QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, control.rect().center());
}

void ProgramTest::MoveTo(QWidget& control, QPoint at) {
  QTest::mouseMove(&control, at == QPoint(-1, -1) ? control.rect().center() : at);
}

void ProgramTest::TypeYear(const std::string& text) {
  Main().Edit1->setFocus(Qt::MouseFocusReason);
  Main().Edit1->SetText(text);
}

std::vector<std::string> ProgramTest::DayNumbers() {
  std::vector<std::string> cells;
  // Column 0 is skipped. Cell (column, row) lands at (column - 1) * 7 + row, so (3, 3) is entry 17
  // of 42.
  for (int column = 1; column <= 6; ++column)
    for (int row = 0; row < 7; ++row) cells.push_back(Main().StringGrid1->Cell(column, row));
  return cells;
}

int ProgramTest::CountDayNumbers() {
  int count = 0;
  for (const std::string& cell : DayNumbers()) count += cell.empty() ? 0 : 1;
  return count;
}

std::vector<std::string> ProgramTest::ResultValues() {
  std::vector<std::string> values;
  for (int row = 0; row < 6; ++row) values.push_back(Main().StringGrid3->Cell(1, row));
  return values;
}

}  // namespace dayvane::testing
