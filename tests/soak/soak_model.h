// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the three windows should show, kept by the random run beside the program and moved by
// the same events, with the rules of the windows written out again on their own.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "soak_oracle.h"

namespace dayvane::soak {

struct ClockReading {
  int year;
  int month;
  int day;
  int hour;
  int minute;
  int second;
};

// One value of the result grid: exact, or a real shown to about 12 significant digits.
struct ResultValue {
  std::string text;
  std::optional<long double> approximately;
  friend bool operator==(const ResultValue&, const ResultValue&) = default;
};

struct MemoModel {
  std::int32_t dayNumber;
  int month;
  std::int32_t year;
  friend bool operator==(const MemoModel&, const MemoModel&) = default;
};

// The cells and the heading of the information window.
struct InformationModel {
  std::array<std::array<std::string, 5>, 2> grid1;  // [column][row]
  std::array<std::string, 5> grid2;
  std::array<std::string, 5> grid3;
  std::string label1 = "...";
  // The author's own entries (column 1, rows 1..4 of the upper grid) are the program's data:
  // taken over from the program after the first "About Author".
  bool authorEntriesFromProgram = false;
};

class Model {
 public:
  Model(const ClockReading& start, char decimalSeparator);

  // The handlers, as the windows run them. Each notes the message a failure shows and stops
  // where the failing step is; `Unpredictable()` turns true where the oracle does not decide.
  void YearBoxExit();
  void MonthPress(int column, int row);
  void DayPress(int column, int row);
  void TodayPress();
  void Memorize();
  void AboutYear();
  void AboutAuthor();
  void SwitchLanguage(int lang);
  void OpenKeypad();
  void KeypadActivated();
  void KeypadKey(char key);
  void KeypadOk();
  void KeypadHidden() { keypadVisible = false; }
  void InformationHidden() { informationVisible = false; }
  std::string ClockLine() const;

  // Run by an event before its handler: clears the expected messages.
  void BeginEvent() {
    messages.clear();
    unpredictable_ = false;
  }
  bool Unpredictable() const { return unpredictable_; }
  void MarkUnpredictable() { unpredictable_ = true; }

  // State, public so that the run compares it and, after an unpredictable event, takes the
  // program's over.
  char separator;
  ClockReading clock;
  int lang = 2;
  std::string yearBox;
  int curMonth;
  std::int32_t curYear;
  bool dayGridEmpty = false;
  std::string label2;
  std::array<int, 2> dayHighlight;    // column, row of the day grid's highlighted cell
  std::array<int, 2> monthHighlight;  // the same in the month picker
  std::string selectedDayText;
  bool button1Enabled = true;
  std::array<std::string, 3> leftPanel;   // day, month, year line
  std::array<std::string, 3> rightPanel;  // day, month, year line
  std::optional<MemoModel> memo;
  std::array<ResultValue, 6> results;
  bool keypadVisible = false;
  std::optional<std::string> keypadText = std::string();
  std::string keypadPrompt = "...";
  std::string keypadCancel = "Cancel";
  bool informationVisible = false;
  InformationModel information;
  std::vector<std::string> messages;  // expected in this event

 private:
  // Each returns false when the step failed (its message noted) or could not be predicted.
  bool RefreshMonthPage();
  bool ConvertYearBox(std::int32_t& year);
  bool DistanceStep();
  void Fail(const std::string& message) { messages.push_back(message); }
  std::string CellText(int column, int row) const;
  std::string MonthName(int month) const;

  std::optional<int> pendingDay_;
  bool unpredictable_ = false;
};

}  // namespace dayvane::soak
