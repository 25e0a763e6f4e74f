// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QPoint>
#include <QWidget>

#include "app/program.h"
#include "toolkit/seams.h"

namespace dayvane::testing {

// A clock that stands still at the moment a test gives it.
class FixedClock : public Clock {
 public:
  LocalDateTime Now() const override { return now; }
  LocalDateTime now{2004, 6, 15, 9, 0, 0};
};

// The moment most tests start at: Tuesday 15 June 2004, nine in the morning.
inline constexpr LocalDateTime kMidJune2004{2004, 6, 15, 9, 0, 0};

// Keeps every reported failure instead of showing a box.
class RecordingReporter : public ErrorReporter {
 public:
  void Report(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

// The whole program with an injected clock, decimal separator and error recorder. The main
// window is shown and active, so that focus moves and presses behave as for a user.
class ProgramTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Creates the program; the creation handler runs with the clock at `now`.
  void Start(LocalDateTime now = kMidJune2004, char decimalSeparator = '.');

  TForm1& Main() { return program_->Form1(); }
  TForm2& Information() { return program_->Form2(); }
  TForm5& Keypad() { return program_->Form5(); }
  KalendarState& State() { return Main().State(); }

  // Real mouse presses at pixels of a grid's client area, on the cell (column, row).
  void PressCell(StringGrid& grid, int column, int row);
  void PressMonth(int column, int row) { PressCell(*Main().StringGrid2, column, row); }
  void PressDay(int column, int row) { PressCell(*Main().StringGrid1, column, row); }
  // A real left click in the middle of a control.
  void Click(QWidget& control);
  // A real mouse move to a point of a control (its middle when none is given).
  void MoveTo(QWidget& control, QPoint at = QPoint(-1, -1));
  // Gives the year box the focus and replaces its text, as typing does; the box is not left.
  void TypeYear(const std::string& text);

  // Columns 1..6 of the day grid, column by column, "" for an empty cell.
  std::vector<std::string> DayNumbers();
  // How many day cells hold a number.
  int CountDayNumbers();
  std::vector<std::string> ResultValues();

  FixedClock clock_;
  RecordingReporter errors_;
  std::unique_ptr<Program> program_;
};

}  // namespace dayvane::testing
