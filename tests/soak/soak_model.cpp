// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_model.h"

#include <limits>

#include "soak_texts.h"

namespace dayvane::soak {

namespace {
// Keeps the expected state of the windows and moves it with one handler for each event. Handlers
// that need a year convert the year box through the oracle, check that the month's page can be
// counted, and only then fill the grid, the panels and the results. BeginEvent must run before
// each handler, since TodayPress reads the messages and the unpredictable flag to decide whether
// to go on. A handler that stops early keeps what it has already written, so the order of the
// assignments is part of the expected behaviour.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr const char* kIntegerOverflow = "Integer overflow";
constexpr const char* kRangeCheckError = "Range check error";

bool FitsInt32(std::int64_t value) {
  return value >= kInt32Min && value <= kInt32Max;
}

// The result lies in [0, b) for a positive b even when a is negative, so it can index an array: a
// = -1 with b = 12 gives 11, where % alone gives -1.
std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  return ((a % b) + b) % b;
}

// Only one or two digits pass, so std::stoi on such a text cannot throw.
bool IsDayText(const std::string& text) {
  if (text.empty() || text.size() > 2) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The month picker's cell of a month: January to June in row 0, July to December in row 1.
std::array<int, 2> MonthPickerCell(int month) {
  int column = month % 6;
  int row = month / 6;
  // Months 6 and 12 divide evenly and belong to the end of the row before: 12 gives column 0, row
  // 2, corrected to column 6, row 1.
  if (column == 0) {
    column = 6;
    row -= 1;
  }
  return {column, row};
}
}  // namespace

Model::Model(const ClockReading& start, char decimalSeparator)
    : separator(decimalSeparator),
      clock(start),
      yearBox(ToText(start.year)),
      curMonth(start.month),
      curYear(start.year) {
  const TextRow& texts = Row(lang);
  label2 = texts.monthNames[static_cast<std::size_t>(start.month)];
  selectedDayText = ToText(start.day);
  leftPanel = {selectedDayText, label2, texts.yearPrefix + yearBox};
  rightPanel = {"..........", "..........", texts.yearPrefix};
  monthHighlight = MonthPickerCell(start.month);
  // Zero-based place in a grid filled downwards, seven rows to a column; column 0 holds the
  // weekday names, hence the + 1 below. For 1 January 2004, a Thursday (4), place is 3: column 1,
  // row 3.
  const int place = start.day - 2 + FirstWeekday(start.month, start.year);
  dayHighlight = {place / 7 + 1, place % 7};
}

std::string Model::MonthName(int month) const {
  if (month < 1 || month > 12) return "";
  return Row(lang).monthNames[static_cast<std::size_t>(month)];
}

std::string Model::CellText(int column, int row) const {
  // Answered before the empty check, so the weekday names stay while the days are blank.
  if (column == 0) return Row(lang).weekdays[static_cast<std::size_t>(row + 1)];
  if (dayGridEmpty) return "";
  return PageCell(curMonth, curYear, column, row);
}

// Checks the current month and year; on failure dayGridEmpty keeps its value, so a grid blanked by
// YearBoxExit stays blank.
bool Model::RefreshMonthPage() {
  if (!PageWorks(curMonth, curYear)) {
    Fail(kIntegerOverflow);
    return false;
  }
  dayGridEmpty = false;
  return true;
}

// Writes year only on success, so callers must not use it after false.
bool Model::ConvertYearBox(std::int32_t& year) {
  const YearOutcome outcome = ConvertYearText(yearBox, separator);
  switch (outcome.kind) {
    case YearOutcome::Kind::Year:
      year = outcome.year;
      return true;
    case YearOutcome::Kind::Unknown:
      MarkUnpredictable();
      return false;
    default:
      Fail(FailureMessage(outcome.kind, yearBox));
      return false;
  }
}

void Model::YearBoxExit() {
  // Blanked first, so that a failed conversion or page check leaves no days showing.
  dayGridEmpty = true;
  if (yearBox.empty()) {
    curYear = clock.year;
    yearBox = ToText(clock.year);
  } else {
    std::int32_t year = 0;
    if (!ConvertYearBox(year)) return;
    // Stored before the page is checked: 5879203 becomes the current year even though the refresh
    // then fails. MonthPress checks first and keeps the old month and year.
    curYear = year;
  }
  RefreshMonthPage();
}

void Model::MonthPress(int column, int row) {
  const std::optional<int> pending = pendingDay_;
  // The program clears the pending day however the month press ends.
  pendingDay_.reset();
  if (column == 0) return;
  // The inverse of MonthPickerCell: column 2, row 1 is month 8.
  const int month = 6 * row + column;
  // Set before the conversion, so the label shows the pressed month even if the year fails and
  // curMonth stays as it was.
  label2 = MonthName(month);
  std::int32_t year = 0;
  if (!ConvertYearBox(year)) return;
  if (!PageWorks(month, year)) {
    Fail(kIntegerOverflow);
    return;
  }
  curMonth = month;
  curYear = year;
  dayGridEmpty = false;
  const int day = pending.value_or(1);
  const int place = day - 2 + FirstWeekday(month, year);
  dayHighlight = {place / 7 + 1, place % 7};
  // Must follow the new curMonth and curYear, because DayPress reads the day's text from their
  // page.
  DayPress(place / 7 + 1, place % 7);
}

void Model::DayPress(int column, int row) {
  if (!RefreshMonthPage()) return;
  button1Enabled = true;
  selectedDayText = CellText(column, row);
  // An empty cell or a weekday name is kept as the selected text but goes no further, so
  // DistanceStep gets only day numbers.
  if (selectedDayText.empty() || column == 0) return;
  if (memo && !DistanceStep()) return;
  leftPanel = {selectedDayText, label2, Row(lang).yearPrefix + yearBox};
}

// Needs a memo and a numeric selectedDayText; DayPress ensures both.
bool Model::DistanceStep() {
  const std::int64_t selected = DayNumber(std::stoi(selectedDayText), curMonth, curYear);
  const std::int64_t days = selected - memo->dayNumber;
  if (!FitsInt32(days)) {
    Fail(kRangeCheckError);
    return false;
  }
  const auto real = static_cast<long double>(days);
  results[0] = {ToText(days), std::nullopt};
  results[1] = {"", real / 7.0L};
  results[2] = {"", real / 30.435L};
  // The first three results are already written and stay if the hours overflow. The limit is
  // 89478485 days either way, as 24 times one more day leaves the 32-bit range.
  const std::int64_t hours = days * 24;
  if (!FitsInt32(hours)) {
    Fail(kIntegerOverflow);
    return false;
  }
  results[3] = {ToText(hours), std::nullopt};
  // Minutes and seconds are not range-checked; they are worked out in 64 bits, where 32-bit hours
  // times 3600 always fit.
  results[4] = {ToText(hours * 60), std::nullopt};
  results[5] = {ToText(hours * 3600), std::nullopt};
  return true;
}

void Model::TodayPress() {
  yearBox = ToText(clock.year);
  YearBoxExit();
  if (!messages.empty() || unpredictable_) return;
  const auto [column, row] = MonthPickerCell(clock.month);
  monthHighlight = {column, row};
  // Handed to MonthPress, which takes it in place of day 1 and clears it.
  pendingDay_ = clock.day;
  MonthPress(column, row);
}

void Model::Memorize() {
  if (!button1Enabled || !IsDayText(selectedDayText)) return;
  if (!RefreshMonthPage()) return;
  const std::int64_t dayNumber = DayNumber(std::stoi(selectedDayText), curMonth, curYear);
  // Checked before anything is stored, so a failure keeps the previous memo and results.
  if (!FitsInt32(dayNumber)) {
    Fail(kRangeCheckError);
    return;
  }
  const TextRow& texts = Row(lang);
  rightPanel = {selectedDayText, label2, texts.yearPrefix + yearBox};
  memo = MemoModel{static_cast<std::int32_t>(dayNumber), curMonth, curYear};
  for (ResultValue& value : results) value = {"0", std::nullopt};
}

void Model::AboutYear() {
  if (!RefreshMonthPage()) return;
  informationVisible = true;
  const TextRow& texts = Row(lang);
  InformationModel& info = information;
  for (std::size_t row = 0; row < 5; ++row) info.grid1[0][row] = texts.yearCaptions[row];
  // The year comes from the box as it stands, not from curYear; the window and its captions are
  // already set if the conversion fails.
  std::int32_t year = 0;
  if (!ConvertYearBox(year)) return;
  const std::int64_t y = year;
  info.grid1[1][0] = " " + ToText(y);
  if (y > 2147483247) {
    Fail(kIntegerOverflow);
    return;
  }
  info.grid1[1][1] = IsLeapYear(y) ? " 366" : " 365";
  // For 2004 the index is 2006 mod 12 = 2; the colours and elements use 2008 mod 10 = 8.
  info.grid1[1][2] = std::string(texts.blank) + texts.animals[FloorMod(y + 2, 12)];
  info.grid1[1][3] = std::string(" ") + texts.colours[FloorMod(y + 4, 10)];
  info.grid1[1][4] = std::string(texts.blank) + texts.elements[FloorMod(y + 4, 10)];
  info.label1 = ToText(y) + texts.yearIs;
  const std::int64_t a = curMonth > 9 ? 1 : 0;
  // The largest of the offsets, so this one check covers the smaller sums below.
  if (!FitsInt32(y + 5508 + a)) {
    Fail(kIntegerOverflow);
    return;
  }
  info.grid2[0] = ToText(y + 5508 + a);
  info.grid2[1] = ToText(y + 3760 + a);
  info.grid2[2] = ToText(y + 2698);
  info.grid2[4] = ToText(y + 544);
  for (std::size_t row = 0; row < 3; ++row) info.grid3[row] = std::string(" ") + texts.eras[row];
  info.grid3[4] = std::string(" ") + texts.buddhist;
  const std::int64_t cycleYear = y + 2698;
  // For 2004, cycleYear is 4702, giving 23 (4702 % 60 + 1) and 78 (4702 / 60); zero or less leaves
  // the cell empty.
  info.grid3[3] = cycleYear > 0 ? "  (" + ToText(cycleYear % 60 + 1) + texts.yearOf +
                                      ToText(cycleYear / 60) + texts.cycle + ")"
                                : "";
}

void Model::AboutAuthor() {
  if (!RefreshMonthPage()) return;
  informationVisible = true;
  const TextRow& texts = Row(lang);
  InformationModel& info = information;
  for (std::size_t row = 0; row < 5; ++row) {
    info.grid1[0][row] = texts.authorCaptions[row];
    info.grid2[row] = std::string(" ") + texts.programCaptions[row];
  }
  info.grid1[1][0] = texts.blank;
  for (std::size_t row = 0; row < 4; ++row)
    info.grid3[row] = std::string(" ") + texts.programValues[row];
  info.label1 = texts.aboutProgram;
  info.authorEntriesFromProgram = true;
  // Row 4 of the lower right grid is the program's web site address, its own data too.
}

void Model::SwitchLanguage(int newLang) {
  // Set first, because Row and MonthName below read it.
  lang = newLang;
  const TextRow& texts = Row(lang);
  label2 = MonthName(curMonth);
  leftPanel[1] = MonthName(curMonth);
  leftPanel[2] = texts.yearPrefix + yearBox;
  rightPanel[2] = texts.yearPrefix;
  if (memo) {
    rightPanel[1] = MonthName(memo->month);
    rightPanel[2] = texts.yearPrefix + ToText(memo->year);
  }
}

void Model::OpenKeypad() {
  if (keypadVisible) return;
  keypadVisible = true;
}

// Also ends an undecided state, since the text becomes a known empty string again.
void Model::KeypadActivated() {
  keypadPrompt = Row(lang).insertYear;
  keypadCancel = Row(lang).cancel;
  keypadText = std::string();
}

void Model::KeypadKey(char key) {
  // An empty optional means the text is no longer known, which differs from an empty text.
  if (!keypadText) {
    MarkUnpredictable();
    return;
  }
  std::string failure;
  keypadText = KeypadAfter(*keypadText, key, separator, failure);
  if (!failure.empty()) Fail(failure);
  if (!keypadText) MarkUnpredictable();
}

void Model::KeypadOk() {
  keypadVisible = false;
  if (!keypadText) {
    MarkUnpredictable();
    return;
  }
  // An empty entry only closes the keypad and leaves the year box alone.
  if (keypadText->empty()) return;
  yearBox = *keypadText;
  YearBoxExit();
}

// Numbers are not padded: five past nine and three seconds reads 9:5:3.
std::string Model::ClockLine() const {
  return ToText(clock.day) + " " + MonthName(clock.month) + " " + ToText(clock.year) + " - " +
         ToText(clock.hour) + ":" + ToText(clock.minute) + ":" + ToText(clock.second);
}

}  // namespace dayvane::soak
