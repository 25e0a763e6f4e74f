// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random run of the whole program: presses, clicks, moves, typed years, the keypad and
// the information window, thousands of events on the offscreen platform. After every event the
// windows are compared with what the run expects, worked out on its own (soak_model, soak_oracle).
//
// DAYVANE_SOAK_EVENTS sets the number of events (5000 by default), DAYVANE_SOAK_SEED the seed.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>

#include "app/program.h"
#include "soak_model.h"
#include "soak_oracle.h"
#include "soak_texts.h"
#include "soak_year_texts.h"
#include "support/window_activation.h"
#include "toolkit/seams.h"

namespace dayvane::soak {
namespace {

// Runs the real program through random events beside a model that is moved by the same events.
// Start brings up the main window; Step then draws an event, performs it on the widgets, moves the
// Model and calls Check. Check reads the windows into an Observed, tests rules that need no model,
// and compares the rest with the Model. Where the Model declares an outcome undecided, it takes
// over what the program shows and the run goes on. The draws come from a seeded generator, so
// their order is part of the run: an added draw changes the events after it.
constexpr std::uint64_t kDefaultSeed = 20040124;
constexpr long kDefaultEvents = 5000;
// Limit in bytes for the keypad's text. At 60 any key may still be drawn; from 61 on the next
// keypad key is the clearing one.
constexpr std::size_t kLongestKeypadText = 60;
constexpr std::size_t kEventsShownOnFailure = 12;
constexpr long kProgressEvery = 10000;

// Gives the program the time last stored in `now`. It stands still between changes, so the clock
// line and a press on "T ->" have one predictable result.
class SettableClock : public Clock {
 public:
  LocalDateTime Now() const override { return now; }
  LocalDateTime now{};
};

// Keeps the reported messages in order and is not emptied during a run. Step notes the length of
// the list before an event, and Check takes what was added since.
class Recorder : public ErrorReporter {
 public:
  void Report(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

// An unset or empty variable gives the default. Text without a leading number gives 0, and then
// only the start-up check runs.
long EventsFromEnvironment() {
  const char* text = std::getenv("DAYVANE_SOAK_EVENTS");
  return text != nullptr && *text != '\0' ? std::atol(text) : kDefaultEvents;
}

// The seed is read as a decimal number and fixes the decimal separator as well as the events.
std::uint64_t SeedFromEnvironment() {
  const char* text = std::getenv("DAYVANE_SOAK_SEED");
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : kDefaultSeed;
}

// A new kind needs a row in kEvents, or it is never drawn and has no name, and a case in Perform,
// or it does nothing. Possible and TargetWindow fall back to "can happen at any time" and "acts on
// the main window".
enum class Kind {
  DayPress,
  MonthPress,
  ResultPress,
  RussianFlag,
  EnglishFlag,
  Today,
  MemorizePanel,
  MemorizeButton,
  AboutYear,
  AboutAuthor,
  OpenKeypad,
  KeypadKey,
  KeypadOk,
  KeypadCancel,
  CloseKeypad,
  CloseInformation,
  InformationPress,
  Move,
  TypeYear,
  TypeKeypad,
  LeaveByTab,
  Tick,
  SetClock,
};

struct Weighted {
  Kind kind;
  // Share of the draws relative to the sum of the weights, which is 121: a day press comes up in
  // 18 of 121 draws before impossible events are rejected.
  int weight;
  // Appears in the statistics and is the key under which both the counts and the times are kept,
  // so it must differ from row to row.
  const char* name;
};

constexpr std::array kEvents{
    Weighted{Kind::DayPress, 18, "day press"},
    Weighted{Kind::MonthPress, 12, "month press"},
    Weighted{Kind::ResultPress, 3, "result grid press"},
    Weighted{Kind::RussianFlag, 3, "Russian flag"},
    Weighted{Kind::EnglishFlag, 3, "English flag"},
    Weighted{Kind::Today, 4, "T ->"},
    Weighted{Kind::MemorizePanel, 5, "MEMORIZE"},
    Weighted{Kind::MemorizeButton, 5, ">"},
    Weighted{Kind::AboutYear, 5, "About Year"},
    Weighted{Kind::AboutAuthor, 2, "About Author"},
    Weighted{Kind::OpenKeypad, 4, "keypad button"},
    Weighted{Kind::KeypadKey, 14, "keypad key"},
    Weighted{Kind::KeypadOk, 3, "keypad OK"},
    Weighted{Kind::KeypadCancel, 2, "keypad Cancel"},
    Weighted{Kind::CloseKeypad, 1, "close keypad"},
    Weighted{Kind::CloseInformation, 2, "close information window"},
    Weighted{Kind::InformationPress, 1, "press in information window"},
    Weighted{Kind::Move, 12, "mouse move"},
    Weighted{Kind::TypeYear, 14, "type year"},
    Weighted{Kind::TypeKeypad, 2, "type into keypad"},
    Weighted{Kind::LeaveByTab, 3, "Tab"},
    Weighted{Kind::Tick, 2, "timer tick"},
    Weighted{Kind::SetClock, 1, "clock set"},
};

// What the windows show, read back from the program.
struct Observed {
  // Numbered as the model numbers it: 1 is Russian, 2 is English.
  int lang;
  std::string yearBox;
  int curMonth;
  std::int32_t curYear;
  int firstWeekday;
  std::array<std::array<std::string, 7>, 7> dayGrid;  // [column][row]
  std::string label2;
  std::string selectedDayText;
  bool button1Enabled;
  std::array<std::string, 3> leftPanel;
  std::array<std::string, 3> rightPanel;
  std::optional<MemoModel> memo;
  std::array<std::string, 6> results;
  bool keypadVisible;
  std::string keypadText;
  std::string keypadPrompt;
  std::string keypadCancel;
  bool informationVisible;
  InformationModel information;
  int statusHintId;
  std::array<int, 2> dayHighlight;
  std::array<int, 2> monthHighlight;

  // Column 0 is left out because it holds the weekday names, which stay when the days are cleared.
  bool DayGridEmpty() const {
    for (int column = 1; column <= 6; ++column)
      for (int row = 0; row < 7; ++row)
        if (!dayGrid[column][row].empty()) return false;
    return true;
  }
};

class SoakRun {
 public:
  // The parity of the seed picks the decimal separator, so runs with different seeds cover both:
  // the default 20040124 is even and gives a point, 20040125 would give a comma.
  explicit SoakRun(std::uint64_t seed)
      : seed_(seed), random_(seed), separator_(seed % 2 == 0 ? '.' : ',') {}

  char Separator() const { return separator_; }
  const std::map<std::string, long>& Counts() const { return counts_; }
  const std::map<std::string, long>& Messages() const { return messageCounts_; }
  const std::map<std::string, double>& Seconds() const { return seconds_; }
  long UnpredictableEvents() const { return unpredictable_; }

  // Starts the program; false (with the failure recorded) when it does not come up.
  bool Start() {
    // Draws a start in the years 1900 to 2100. The day is 1 for now, because the length of the
    // month is known only once year and month are drawn. Braces evaluate their items from left to
    // right, which keeps the order of the draws fixed.
    const ClockReading start{
        1900 + static_cast<int>(Pick(201)), 1 + static_cast<int>(Pick(12)), 1, 9, 5, 3};
    ClockReading at = start;
    at.day = 1 + static_cast<int>(
                     Pick(static_cast<std::uint64_t>(soak::DaysInMonth(start.month, start.year))));
    // The clock has to be set before the program is built, so that it starts on the same date as
    // the model. No model exists at this first SetClock call inside the run's life except the one
    // made next, which gets the date through its constructor.
    SetClock(at);
    model_ = std::make_unique<Model>(at, separator_);
    program_ = std::make_unique<Program>(Seams{clock_, separator_, recorder_});
    Main().show();
    testing::WindowSystemActivates(&Main());
    // Focus decides how later presses are modelled, so the run does not begin until the main
    // window is active.
    if (!QTest::qWaitForWindowActive(&Main())) {
      ADD_FAILURE() << "the main window does not become active";
      return false;
    }
    // Writes the clock line once before it is checked. The check then runs under Kind::Tick, which
    // includes that line, and counts messages from 0 so that one reported during start-up is seen.
    Tick();
    return Check(0, "start-up", Kind::Tick, Read(), 0);
  }

  ~SoakRun() {
    // The program goes first, while the clock and the recorder handed to it still exist; events
    // left over from its windows are then processed.
    program_.reset();
    QApplication::processEvents();
  }

  // One random event and the checks after it; false when a check failed.
  bool Step(long index) {
    const Kind kind = PickEvent();
    std::string description;
    // Noted before the window is activated, so a message reported during activation also counts
    // for this event.
    const std::size_t messagesBefore = recorder_.messages.size();
    QWidget* target = TargetWindow(kind);
    if (target != nullptr) Activate(*target);
    // Read after the activation, so that what activation alone changes is not put down to the
    // event. The focus is asked for at the same point, since activation may move it.
    const Observed before = Read();
    const bool focusInYearBox = QApplication::focusWidget() == Main().Edit1;
    // Clears the expectations of the previous event; it has to come before Perform, which lets the
    // model note new ones.
    model_->BeginEvent();
    const auto started = std::chrono::steady_clock::now();
    Perform(kind, focusInYearBox, description);
    // Lets queued events run before the windows are read. Only then is the active window looked
    // at, because the event may have opened or closed one.
    QApplication::processEvents();
    NoteActivation();
    seconds_[NameOf(kind)] +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The description is complete only after Perform, which adds details such as the cell or the
    // typed text. The oldest entry is dropped once there are more than twelve.
    history_.push_back("#" + std::to_string(index) + " " + description);
    if (history_.size() > kEventsShownOnFailure) history_.pop_front();
    return Check(index, description, kind, before, messagesBefore);
  }

 private:
  // This and the two accessors below need program_, so they may be used only after Start has
  // created it.
  TForm1& Main() { return program_->Form1(); }
  TForm2& Information() { return program_->Form2(); }
  TForm5& Keypad() { return program_->Form5(); }

  // Gives 0 to bound - 1; the bound must not be 0. Taking the remainder, and not a library
  // distribution, ties the result to the generator's output alone, and that output is fixed by the
  // C++ standard.
  std::uint64_t Pick(std::uint64_t bound) { return random_() % bound; }
  bool Chance(int percent) { return Pick(100) < static_cast<std::uint64_t>(percent); }

  // Moves the program's clock and the model's together. The model may still be missing, as at the
  // first call from Start.
  void SetClock(const ClockReading& at) {
    clock_.now = {at.year, at.month, at.day, at.hour, at.minute, at.second};
    if (model_) model_->clock = at;
  }

  static const char* NameOf(Kind kind) {
    for (const Weighted& event : kEvents)
      if (event.kind == kind) return event.name;
    return "";
  }

  // Draws by weight and draws again when the event cannot happen now, so the remaining events keep
  // their proportions to each other. The loop ends because several kinds, such as a day press, are
  // possible at any time.
  Kind PickEvent() {
    int total = 0;
    for (const Weighted& event : kEvents) total += event.weight;
    for (;;) {
      // The roll is reduced by each weight it passes. A roll of 31 passes day press (18) and
      // leaves 13, passes month press (12) and leaves 1, which is below 3: a result grid press.
      int roll = static_cast<int>(Pick(static_cast<std::uint64_t>(total)));
      const Weighted* chosen = &kEvents.front();
      for (const Weighted& event : kEvents) {
        if (roll < event.weight) {
          chosen = &event;
          break;
        }
        roll -= event.weight;
      }
      if (Possible(chosen->kind)) {
        // Counted only when accepted, so the statistics show events that were carried out.
        ++counts_[chosen->name];
        return chosen->kind;
      }
    }
  }

  // No presses on hidden windows; Tab only while the year box has the focus.
  bool Possible(Kind kind) {
    switch (kind) {
      case Kind::KeypadKey:
      case Kind::KeypadOk:
      case Kind::KeypadCancel:
      case Kind::CloseKeypad:
      case Kind::TypeKeypad:
        return Keypad().isVisible();
      case Kind::CloseInformation:
      case Kind::InformationPress:
        return Information().isVisible();
      case Kind::LeaveByTab:
        return QApplication::focusWidget() == Main().Edit1;
      default:
        return true;
    }
  }

  // Names the window to activate before the event, or null for events that need none: closing is
  // called on the window directly, and a tick, a clock change or a mouse move does not depend on
  // which window is active.
  QWidget* TargetWindow(Kind kind) {
    switch (kind) {
      case Kind::KeypadKey:
      case Kind::KeypadOk:
      case Kind::KeypadCancel:
      case Kind::TypeKeypad:
        return &Keypad();
      case Kind::InformationPress:
        return &Information();
      case Kind::CloseKeypad:
      case Kind::CloseInformation:
      case Kind::Move:
      case Kind::Tick:
      case Kind::SetClock:
        return nullptr;
      default:
        return &Main();
    }
  }

  // The window system makes the window active, as a click into it does on a desktop.
  void Activate(QWidget& window) {
    // An active window is left alone, so that no second activation is caused and noted.
    if (QApplication::activeWindow() == &window) return;
    window.activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != &window) testing::WindowSystemActivates(&window);
    NoteActivation();
  }

  // The keypad's activation handler runs whenever the keypad becomes the active window.
  void NoteActivation() {
    QWidget* active = QApplication::activeWindow();
    // Only the change to the keypad counts. While it stays active, lastActive_ already points to
    // it and the model's handler is not run again.
    if (active == &Keypad() && lastActive_ != &Keypad()) model_->KeypadActivated();
    lastActive_ = active;
  }

  // Any pixel of the control may be hit, edges included. The control must have a width and a
  // height above 0, since both serve as bounds for Pick.
  QPoint PointIn(const QWidget& control) {
    return {static_cast<int>(Pick(static_cast<std::uint64_t>(control.width()))),
            static_cast<int>(Pick(static_cast<std::uint64_t>(control.height())))};
  }

  void Click(QWidget& control) {
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, PointIn(control));
  }

  // A press with any button at a pixel of a cell; the pitch is the cell and its grid line.
  bool PressGrid(StringGrid& grid, int columns, int rows, int pitchX, int pitchY, int& column,
                 int& row, std::string& description) {
    // The cell is drawn first and a pixel inside it second. With a pitch of 26, column 3 and an
    // offset of 5 give x = 3 * 26 + 5 = 83. The cell is handed back for the model, so the pitch
    // passed in must match the grid's.
    column = static_cast<int>(Pick(static_cast<std::uint64_t>(columns)));
    row = static_cast<int>(Pick(static_cast<std::uint64_t>(rows)));
    const QPoint at(column * pitchX + static_cast<int>(Pick(static_cast<std::uint64_t>(pitchX))),
                    row * pitchY + static_cast<int>(Pick(static_cast<std::uint64_t>(pitchY))));
    // Rolls 0 to 7 are left clicks, 8 is a right and 9 a middle one. The result tells the caller
    // whether it was the left button, which alone moves the highlight.
    const std::uint64_t roll = Pick(10);
    const Qt::MouseButton button =
        roll < 8 ? Qt::LeftButton : (roll == 8 ? Qt::RightButton : Qt::MiddleButton);
    description += " cell (" + std::to_string(column) + ", " + std::to_string(row) + ") at (" +
                   std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")" +
                   (button == Qt::LeftButton    ? ""
                    : button == Qt::RightButton ? " right"
                                                : " middle");
    // The cell positions count from the grid's client area, while the click wants widget
    // coordinates, hence the added origin.
    QTest::mouseClick(&grid, button, Qt::NoModifier, at + grid.ClientOrigin());
    return button == Qt::LeftButton;
  }

  // A press on a control that takes the focus: the year box, when it had it, is left first, and
  // a failed exit abandons the press.
  bool ExitBeforePress(bool focusInYearBox) {
    // Without focus in the year box there is nothing to leave, and the press goes ahead. Otherwise
    // the result is false if the exit noted a message or could not be predicted, and the caller
    // then leaves out the model's handler.
    if (!focusInYearBox) return true;
    model_->YearBoxExit();
    return model_->messages.empty() && !model_->Unpredictable();
  }

  bool OnlyWindowAt(const QWidget& window, QPoint global) {
    for (const QWidget* other :
         std::initializer_list<const QWidget*>{&Main(), &Information(), &Keypad()}) {
      // Compares in screen coordinates and skips hidden windows, which cannot receive the move.
      if (other == &window || !other->isVisible()) continue;
      if (QRect(other->mapToGlobal(QPoint(0, 0)), other->size()).contains(global)) return false;
    }
    return true;
  }

  // The run ticks the timer itself at the start, after every flag click and every change of the
  // clock: the timer's own ticks, once a second, then write the line it already shows and never
  // change the clock line's width under a move.
  void Tick() {
    Main().Guard().Run([this] { Main().Timer1Timer(); });
  }

  // The status hint that a move to a point of the main window draws; none where the control
  // under the pointer has no move handler (labels, the panels around them, a grid's frame).
  std::optional<int> HintAt(QPoint at) {
    static const std::map<std::string, int> kHints{
        {"Image1", 1},      {"Image2", 2},      {"Form1", 3},  {"Image3", 3},  {"Panel5", 3},
        {"Panel6", 3},      {"Panel9", 4},      {"Edit1", 5},  {"Image4", 5},  {"StringGrid1", 6},
        {"StringGrid2", 7}, {"Button1", 8},     {"Panel7", 8}, {"Button3", 9}, {"Button4", 10},
        {"Label6", 11},     {"StringGrid3", 12}};
    QWidget* under = Main().childAt(at);
    // childAt gives null where no child lies under the point; the form itself is then the control,
    // listed as "Form1".
    if (under == nullptr) under = &Main();
    // A grid's frame is not its client area: no move handler runs there.
    if (const auto* grid = dynamic_cast<const StringGrid*>(under);
        grid != nullptr && !grid->ClientRect().contains(grid->mapFrom(&Main(), at)))
      return std::nullopt;
    const auto hint = kHints.find(under->objectName().toStdString());
    // A control missing from the table has no hint of its own, and Check then expects the hint to
    // stay as it was.
    if (hint == kHints.end()) return std::nullopt;
    return hint->second;
  }

  // Performs the event on the real widgets and moves the model by the matching handler; the two
  // are compared only later, in Check. Every case also fills in the description for the history.
  // `focusInYearBox` is the state from before the click, because by the time the model is moved
  // the click may have shifted the focus.
  void Perform(Kind kind, bool focusInYearBox, std::string& description) {
    Model& model = *model_;
    expectedHint_.reset();
    int column = 0;
    int row = 0;
    switch (kind) {
      case Kind::DayPress: {
        description = "day press";
        const bool left = PressGrid(*Main().StringGrid1, 7, 7, 26, 26, column, row, description);
        if (!ExitBeforePress(focusInYearBox)) break;
        // A right or middle click leaves the highlight where it is, and so does column 0 with any
        // button. The press handler of the model is run for all buttons and columns.
        if (left && column > 0) model.dayHighlight = {column, row};
        model.DayPress(column, row);
        break;
      }
      case Kind::MonthPress: {
        description = "month press";
        // The month picker is pressed in the same way with two rows; its column 0 does not move
        // the highlight either.
        const bool left = PressGrid(*Main().StringGrid2, 7, 2, 26, 26, column, row, description);
        if (!ExitBeforePress(focusInYearBox)) break;
        if (left && column > 0) model.monthHighlight = {column, row};
        model.MonthPress(column, row);
        break;
      }
      case Kind::ResultPress:
        description = "result grid press";
        PressGrid(*Main().StringGrid3, 2, 6, 91, 21, column, row, description);
        // The result is not needed: apart from leaving the year box, this press changes nothing in
        // the model.
        ExitBeforePress(focusInYearBox);
        break;
      case Kind::RussianFlag:
        description = "Russian flag";
        Click(*Main().Image1);
        model.SwitchLanguage(1);
        Tick();
        break;
      case Kind::EnglishFlag:
        description = "English flag";
        Click(*Main().Image2);
        model.SwitchLanguage(2);
        Tick();
        break;
      case Kind::Today:
        description = "T -> on " + std::to_string(clock_.now.day) + "." +
                      std::to_string(clock_.now.month) + "." + std::to_string(clock_.now.year);
        Click(*Main().Panel9);
        model.TodayPress();
        break;
      case Kind::MemorizePanel:
        description = "MEMORIZE";
        Click(*Main().Panel7);
        // Unlike the ">" button, this panel does not take the focus, so the year box is not left
        // first. The flags, "T ->" and the keypad button are modelled the same way.
        model.Memorize();
        break;
      case Kind::MemorizeButton:
        description = ">";
        Click(*Main().Button1);
        // The order of the conditions matters: a disabled button does not take the focus, so the
        // model must not leave the year box for it.
        if (model.button1Enabled && ExitBeforePress(focusInYearBox)) model.Memorize();
        break;
      case Kind::AboutYear:
        description = "About Year";
        Click(*Main().Button3);
        if (ExitBeforePress(focusInYearBox)) model.AboutYear();
        break;
      case Kind::AboutAuthor:
        description = "About Author";
        Click(*Main().Button4);
        if (ExitBeforePress(focusInYearBox)) model.AboutAuthor();
        break;
      case Kind::OpenKeypad:
        description = "keypad button";
        Click(*Main().Image4);
        // Only the opening is modelled here. The activation that follows is added by
        // NoteActivation, after Step has processed the pending events.
        model.OpenKeypad();
        break;
      case Kind::KeypadKey: {
        static constexpr std::array<std::pair<const char*, char>, 13> kKeys{{{"Button1", '1'},
                                                                             {"Button2", '2'},
                                                                             {"Button3", '3'},
                                                                             {"Button4", '4'},
                                                                             {"Button5", '5'},
                                                                             {"Button6", '6'},
                                                                             {"Button7", '7'},
                                                                             {"Button8", '8'},
                                                                             {"Button9", '9'},
                                                                             {"Button10", '0'},
                                                                             {"Button11", 'c'},
                                                                             {"Button12", '+'},
                                                                             {"Button13", '<'}}};
        // The key is drawn even when the length limit then replaces it, so one draw is used either
        // way. Index 10 is "Button11", the key 'c'.
        std::size_t choice = Pick(kKeys.size());
        // Texts of bounded length: a long text is cleared.
        if (Keypad().Edit1->Text().size() > kLongestKeypadText) choice = 10;
        const auto& [name, key] = kKeys[choice];
        description = std::string("keypad key ") + key;
        // Found by its object name, so the names in kKeys must be those of the keypad's buttons.
        auto* button = Keypad().findChild<Button*>(QString::fromLatin1(name));
        Click(*button);
        model.KeypadKey(key);
        break;
      }
      case Kind::KeypadOk:
        description = "keypad OK with '" + Keypad().Edit1->Text() + "'";
        Click(*Keypad().Button14);
        model.KeypadOk();
        break;
      case Kind::KeypadCancel:
        description = "keypad Cancel";
        Click(*Keypad().Button15);
        // Cancel only hides the keypad in the model; the year box must keep its text.
        model.KeypadHidden();
        break;
      case Kind::CloseKeypad:
        description = "close keypad";
        Keypad().close();
        model.KeypadHidden();
        break;
      case Kind::CloseInformation:
        description = "close information window";
        Information().close();
        model.InformationHidden();
        break;
      case Kind::InformationPress:
        description = "press in information window";
        // The model has no step for this press, so the comparison afterwards demands that nothing
        // it tracks has changed.
        Click(Information());
        break;
      case Kind::Move: {
        std::vector<QWidget*> windows{&Main()};
        // Hidden windows are left out; the main window is always a candidate, so the list is never
        // empty.
        if (Information().isVisible()) windows.push_back(&Information());
        if (Keypad().isVisible()) windows.push_back(&Keypad());
        QWidget& window = *windows[Pick(windows.size())];
        const QPoint at = PointIn(window);
        description = "move over " + window.objectName().toStdString() + " at (" +
                      std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
        // The offscreen platform sends a move to the first window it finds at the pointer,
        // whichever lies on top: where two windows overlap the hint is not checked. A move to
        // where the pointer already is sends nothing.
        const QPoint global = window.mapToGlobal(at);
        checkHint_ = global != lastPointer_ && OnlyWindowAt(window, global);
        lastPointer_ = global;
        // Only the main window's controls have hints in the table. Over another window nothing is
        // expected to be drawn, and the previous hint must remain.
        expectedHint_ = &window == &Main() ? HintAt(at) : std::nullopt;
        QTest::mouseMove(&window, at);
        break;
      }
      case Kind::TypeYear: {
        const std::string text = texts_.Next();
        description = "type '" + text + "'";
        Main().Edit1->setFocus(Qt::MouseFocusReason);
        Main().Edit1->SetText(text);
        // Typing alone converts nothing in the model: the text is judged when the year box is
        // left, by a press or by Tab.
        model.yearBox = text;
        break;
      }
      case Kind::TypeKeypad: {
        const std::string text = texts_.Next();
        description = "type '" + text + "' into the keypad";
        Keypad().Edit1->setFocus(Qt::MouseFocusReason);
        Keypad().Edit1->SetText(text);
        model.keypadText = text;
        break;
      }
      case Kind::LeaveByTab:
        description = "Tab";
        QTest::keyClick(Main().Edit1, Qt::Key_Tab);
        // Needs no look at the focus, because Possible allows this event only while the year box
        // has it.
        model.YearBoxExit();
        break;
      case Kind::Tick:
        description = "timer tick";
        Tick();
        break;
      case Kind::SetClock: {
        // Any year from 1 to 9999. The day stays 1 until the length of the month is known.
        ClockReading at{1 + static_cast<int>(Pick(9999)),
                        1 + static_cast<int>(Pick(12)),
                        1,
                        static_cast<int>(Pick(24)),
                        static_cast<int>(Pick(60)),
                        static_cast<int>(Pick(60))};
        const int days = soak::DaysInMonth(at.month, at.year);
        // Month ends are favoured: 30 in 100 draws take the last day outright, and the others pick
        // evenly from the whole month, which may give the last day too.
        at.day = Chance(30) ? days : 1 + static_cast<int>(Pick(static_cast<std::uint64_t>(days)));
        description = "clock set to " + std::to_string(at.day) + "." + std::to_string(at.month) +
                      "." + std::to_string(at.year);
        SetClock(at);
        Tick();
        break;
      }
    }
  }

  // ---------------------------------------------------------------------------------------------
  // Reading and checking

  Observed Read() {
    // Takes a snapshot of the texts and state to be compared; Step takes one before the event and
    // Check one after it.
    Observed seen;
    const KalendarState& state = Main().State();
    seen.lang = static_cast<int>(state.lang);
    seen.yearBox = Main().Edit1->Text();
    seen.curMonth = state.curMonth;
    seen.curYear = state.curYear;
    seen.firstWeekday = state.firstWeekday;
    for (int column = 0; column < 7; ++column)
      for (int row = 0; row < 7; ++row)
        seen.dayGrid[column][row] = Main().StringGrid1->Cell(column, row);
    seen.label2 = Main().Label2->Caption();
    seen.selectedDayText = state.selectedDayText;
    seen.button1Enabled = Main().Button1->isEnabled();
    // The labels are listed as day, month and year line, the order that the model's panels use,
    // and not by their numbers.
    seen.leftPanel = {Main().Label4->Caption(), Main().Label5->Caption(), Main().Label3->Caption()};
    seen.rightPanel = {Main().Label9->Caption(), Main().Label8->Caption(),
                       Main().Label7->Caption()};
    if (state.memo)
      seen.memo = MemoModel{state.memo->dayNumber, state.memo->month, state.memo->year};
    // Column 1 holds the values; the labels in column 0 are checked apart, against the current
    // language.
    for (int row = 0; row < 6; ++row) seen.results[row] = Main().StringGrid3->Cell(1, row);
    seen.keypadVisible = Keypad().isVisible();
    seen.keypadText = Keypad().Edit1->Text();
    seen.keypadPrompt = Keypad().Label1->Caption();
    seen.keypadCancel = Keypad().Button15->Caption();
    seen.informationVisible = Information().isVisible();
    for (int row = 0; row < 5; ++row) {
      seen.information.grid1[0][row] = Information().StringGrid1->Cell(0, row);
      seen.information.grid1[1][row] = Information().StringGrid1->Cell(1, row);
      seen.information.grid2[row] = Information().StringGrid2->Cell(0, row);
      seen.information.grid3[row] = Information().StringGrid3->Cell(0, row);
    }
    seen.information.label1 = Information().Label1->Caption();
    seen.statusHintId = Main().State().statusHintId;
    const GridCell day = Main().StringGrid1->SelectedCell();
    const GridCell month = Main().StringGrid2->SelectedCell();
    seen.dayHighlight = {day.column, day.row};
    seen.monthHighlight = {month.column, month.row};
    return seen;
  }

  // Gathers the differences without ending the check, so one report shows everything that went
  // wrong in an event.
  class Failures {
   public:
    template <typename A, typename B>
    void Expect(const char* what, const A& seen, const B& expected) {
      // Values are turned into text only when they differ, which keeps the many comparisons of a
      // long run cheap.
      if (seen == expected) return;
      std::ostringstream line;
      line << what << ": shows " << Show(seen) << ", expected " << Show(expected);
      lines_.push_back(line.str());
    }
    void Add(const std::string& line) { lines_.push_back(line); }
    bool Empty() const { return lines_.empty(); }
    std::string Text() const {
      std::string text;
      for (const std::string& line : lines_) text += "  " + line + "\n";
      return text;
    }

   private:
    static std::string Show(const std::string& text) { return "\"" + text + "\""; }
    static std::string Show(bool value) { return value ? "true" : "false"; }
    // Serves the types that a stream can write, such as int. Plain overloads win over this
    // template, so strings get quotes, and memos, cells and lists, which have no stream operator,
    // get their own form.
    template <typename T>
    static std::string Show(const T& value) {
      std::ostringstream out;
      out << value;
      return out.str();
    }
    static std::string Show(const std::optional<MemoModel>& memo) {
      if (!memo) return "nothing";
      return "day number " + std::to_string(memo->dayNumber) + " of " +
             std::to_string(memo->month) + "/" + std::to_string(memo->year);
    }
    static std::string Show(const std::array<int, 2>& cell) {
      return "(" + std::to_string(cell[0]) + ", " + std::to_string(cell[1]) + ")";
    }
    template <std::size_t N>
    static std::string Show(const std::array<std::string, N>& texts) {
      std::string shown = "{";
      for (const std::string& text : texts) shown += Show(text) + " ";
      return shown + "}";
    }
    static std::string Show(const std::vector<std::string>& texts) {
      std::string shown = "[";
      for (const std::string& text : texts) shown += Show(text) + " ";
      return shown + "]";
    }
    std::vector<std::string> lines_;
  };

  // The invariants that hold whatever the model says.
  void CheckInvariants(Kind kind, const Observed& before, const Observed& seen,
                       const std::vector<std::string>& messages, Failures& failures) {
    const TextRow& texts = Row(seen.lang);
    // The day grid is empty or shows exactly the page of (CurMonth, CurYear).
    if (!seen.DayGridEmpty()) {
      // Tests the oracle itself: where std::chrono reaches the year, it must give the same day
      // number as the closed form that the cells below are judged by.
      if (!ChronoAgrees(seen.curMonth, seen.curYear))
        failures.Add("the closed-form day count and std::chrono disagree on " +
                     std::to_string(seen.curMonth) + "/" + std::to_string(seen.curYear));
      // The month is tested first, so PageWorks and the cell comparison below get only months from
      // 1 to 12.
      if (seen.curMonth < 1 || seen.curMonth > 12 || !PageWorks(seen.curMonth, seen.curYear)) {
        failures.Add("the day grid shows numbers for a month without a page");
      } else {
        for (int column = 1; column <= 6; ++column)
          for (int row = 0; row < 7; ++row)
            failures.Expect(
                ("day cell (" + std::to_string(column) + ", " + std::to_string(row) + ") of " +
                 std::to_string(seen.curMonth) + "/" + std::to_string(seen.curYear))
                    .c_str(),
                seen.dayGrid[column][row], PageCell(seen.curMonth, seen.curYear, column, row));
        failures.Expect("FirstWeekday", seen.firstWeekday,
                        FirstWeekday(seen.curMonth, seen.curYear));
      }
    } else if (!before.DayGridEmpty() && messages.empty()) {
      // A grid that was already empty may stay so without a message; only the change from filled
      // to empty needs one.
      failures.Add("the day grid was emptied by an event that reported no failure");
    }
    // The left-hand panel changes only when a day press completes, then to a day of the page;
    // a language switch rewrites its month and year lines.
    if (seen.leftPanel != before.leftPanel) {
      const bool flag = kind == Kind::RussianFlag || kind == Kind::EnglishFlag;
      // A month press and "T ->" are included because they too may end in a newly selected day.
      const bool dayPress =
          kind == Kind::DayPress || kind == Kind::MonthPress || kind == Kind::Today;
      if (flag) {
        failures.Expect("day line after a language switch", seen.leftPanel[0], before.leftPanel[0]);
        failures.Expect("month line after a language switch", seen.leftPanel[1],
                        std::string(texts.monthNames[static_cast<std::size_t>(seen.curMonth)]));
      } else if (!dayPress) {
        failures.Add("the left-hand panel changed in an event that selects no day");
      } else {
        // Text that is no number gives 0 and fails the test for day < 1 below.
        const int day = std::atoi(seen.leftPanel[0].c_str());
        bool onPage = false;
        for (int column = 1; column <= 6; ++column)
          for (int row = 0; row < 7; ++row)
            onPage |= seen.dayGrid[column][row] == seen.leftPanel[0];
        // The three conditions cover different slips: an empty text matches the empty cells but
        // gives day 0, a number such as 31 may be missing on a short month's page, and "07" would
        // not equal "7" when written back.
        if (!onPage || day < 1 || std::to_string(day) != seen.leftPanel[0])
          failures.Add("the left-hand panel shows \"" + seen.leftPanel[0] +
                       "\", which is no day of the page shown");
        failures.Expect("selected day text", seen.selectedDayText, seen.leftPanel[0]);
      }
      failures.Expect("year line of the left-hand panel", seen.leftPanel[2],
                      texts.yearPrefix + seen.yearBox);
    }
    // Every message is one of the four.
    if (messages.size() > 1) failures.Add("more than one message for one event");
    for (const std::string& message : messages) {
      // The message about an invalid number quotes the text it failed on, which may come from the
      // year box or from the keypad, so both are tried.
      const bool known = message == "Integer overflow" || message == "Range check error" ||
                         message == "Invalid floating point operation" ||
                         message == FailureMessage(YearOutcome::Kind::NotValid, seen.yearBox) ||
                         message == FailureMessage(YearOutcome::Kind::NotValid, seen.keypadText);
      if (!known) failures.Add("unexpected message \"" + message + "\"");
    }
    // A failure never loses the memorized date.
    if (!messages.empty()) {
      // Holds for any message, whatever step failed: the memo and the panel that shows it must be
      // as they were before the event.
      failures.Expect("memorized date after a failure", seen.memo, before.memo);
      failures.Expect("right-hand panel after a failure", seen.rightPanel, before.rightPanel);
    }
    // The captions that the language switch writes are in the current language.
    for (int row = 0; row < 7; ++row)
      failures.Expect("weekday name", seen.dayGrid[0][row],
                      std::string(texts.weekdays[static_cast<std::size_t>(row + 1)]));
    for (int month = 1; month <= 12; ++month) {
      // The picker has two rows of six months beside column 0. For August, month 8: 7 % 6 + 1 =
      // column 2, and 7 / 6 = row 1.
      const int column = (month - 1) % 6 + 1;
      const int row = (month - 1) / 6;
      failures.Expect("month picker", Main().StringGrid2->Cell(column, row),
                      std::string(texts.monthAbbreviations[static_cast<std::size_t>(month)]));
    }
    failures.Expect("month picker column 0", Main().StringGrid2->Cell(0, 0), std::string());
    for (int row = 0; row < 6; ++row)
      failures.Expect("result label", Main().StringGrid3->Cell(0, row),
                      std::string(texts.resultLabels[static_cast<std::size_t>(row)]));
    failures.Expect("Label1", Main().Label1->Caption(), std::string(texts.yearLabel));
    failures.Expect("Button3", Main().Button3->Caption(), std::string(texts.aboutYear));
    failures.Expect("Button4", Main().Button4->Caption(), std::string(texts.aboutAuthor));
    failures.Expect("Button1", Main().Button1->Caption(), std::string(texts.memorizeButton));
    failures.Expect("Label10", Main().Label10->Caption(), std::string(texts.result));
    failures.Expect("Panel5", Main().Panel5->Caption(), std::string(texts.firstDate));
    failures.Expect("Panel6", Main().Panel6->Caption(), std::string(texts.secondDate));
    failures.Expect("Panel7", Main().Panel7->Caption(), std::string(texts.memorize));
    failures.Expect("window title", Main().Caption(), std::string("Dayvane"));
  }

  // The windows against the run's own account of them.
  void CheckModel(const Observed& seen, const std::vector<std::string>& messages,
                  Failures& failures) {
    const Model& model = *model_;
    // Compares number, order and wording, so a message that the program leaves out is found as
    // well as one too many.
    failures.Expect("messages", messages, model.messages);
    failures.Expect("Lang", seen.lang, model.lang);
    failures.Expect("year box", seen.yearBox, model.yearBox);
    failures.Expect("CurMonth", seen.curMonth, model.curMonth);
    failures.Expect("CurYear", seen.curYear, model.curYear);
    failures.Expect("day grid empty", seen.DayGridEmpty(), model.dayGridEmpty);
    failures.Expect("Label2", seen.label2, model.label2);
    failures.Expect("day grid highlight", seen.dayHighlight, model.dayHighlight);
    failures.Expect("month picker highlight", seen.monthHighlight, model.monthHighlight);
    failures.Expect("SelectedDayText", seen.selectedDayText, model.selectedDayText);
    failures.Expect("Button1 enabled", seen.button1Enabled, model.button1Enabled);
    failures.Expect("left-hand panel", seen.leftPanel, model.leftPanel);
    failures.Expect("right-hand panel", seen.rightPanel, model.rightPanel);
    failures.Expect("memorized date", seen.memo, model.memo);
    // Checks the model's own day number against the oracle, counting 1 January 2004 as 1: 2
    // February 2004 must be 33.
    if (model.memo)
      failures.Expect(
          "memorized day number against the closed form",
          static_cast<std::int64_t>(model.memo->dayNumber),
          DayNumber(std::atoi(model.rightPanel[0].c_str()), model.memo->month, model.memo->year));
    for (std::size_t row = 0; row < 6; ++row) {
      const ResultValue& expected = model.results[row];
      const std::string what = "result row " + std::to_string(row);
      // An exact value must match as text. Only values marked approximate go on to the numeric
      // comparison.
      if (!expected.approximately) {
        failures.Expect(what.c_str(), seen.results[row], expected.text);
        continue;
      }
      // Works on a copy, so the report can still quote the cell as shown. The run's separator
      // becomes a point before the number is read: "3,5" turns into "3.5".
      std::string text = seen.results[row];
      for (char& c : text)
        if (c == separator_) c = '.';
      const long double value = std::strtold(text.c_str(), nullptr);
      const long double want = *expected.approximately;
      // Relative for large values and absolute below 1: for 5000 the allowance is 5e-7, for 0.25
      // it is 1e-10.
      const long double tolerance = 1e-10L * std::max(1.0L, std::fabs(want));
      // The empty cell is refused by name because strtold reads it as 0, which would pass where
      // about 0 is expected.
      if (text.empty() || text.size() > 14 || std::fabs(value - want) > tolerance)
        failures.Add(what + ": shows \"" + seen.results[row] + "\", expected about " +
                     std::to_string(static_cast<double>(want)));
    }
    failures.Expect("keypad visible", seen.keypadVisible, model.keypadVisible);
    // The model's text is absent when the oracle did not decide it; there is then nothing to
    // compare.
    if (model.keypadText) failures.Expect("keypad text", seen.keypadText, *model.keypadText);
    failures.Expect("keypad prompt", seen.keypadPrompt, model.keypadPrompt);
    failures.Expect("keypad Cancel", seen.keypadCancel, model.keypadCancel);
    failures.Expect("information window visible", seen.informationVisible,
                    model.informationVisible);
    failures.Expect("information upper grid, column 0", seen.information.grid1[0],
                    model.information.grid1[0]);
    failures.Expect("information upper grid, column 1", seen.information.grid1[1],
                    model.information.grid1[1]);
    failures.Expect("information lower left grid", seen.information.grid2, model.information.grid2);
    failures.Expect("information lower right grid", seen.information.grid3,
                    model.information.grid3);
    failures.Expect("information heading", seen.information.label1, model.information.label1);
  }

  // After an event the model could not follow, it takes over what the program shows.
  void TakeOver(const Observed& seen) {
    // Copies the observed state so that the next event starts from common ground. The clock is not
    // copied, as the run sets it on both sides itself.
    Model& model = *model_;
    model.lang = seen.lang;
    model.yearBox = seen.yearBox;
    model.curMonth = seen.curMonth;
    model.curYear = seen.curYear;
    model.dayGridEmpty = seen.DayGridEmpty();
    model.label2 = seen.label2;
    model.dayHighlight = seen.dayHighlight;
    model.monthHighlight = seen.monthHighlight;
    model.selectedDayText = seen.selectedDayText;
    model.button1Enabled = seen.button1Enabled;
    model.leftPanel = seen.leftPanel;
    model.rightPanel = seen.rightPanel;
    model.memo = seen.memo;
    // A shown result becomes an exact text, so the cell must stay the same, character for
    // character, until the model works out a new value.
    for (std::size_t row = 0; row < 6; ++row)
      model.results[row] = {seen.results[row], std::nullopt};
    model.keypadVisible = seen.keypadVisible;
    model.keypadText = seen.keypadText;
    model.informationVisible = seen.informationVisible;
    model.information = seen.information;
  }

  bool Check(long index, const std::string& description, Kind kind, const Observed& before,
             std::size_t messagesBefore) {
    Observed seen = Read();
    // Takes just the messages added since the given length of the list.
    const std::vector<std::string> messages(
        recorder_.messages.begin() + static_cast<std::ptrdiff_t>(messagesBefore),
        recorder_.messages.end());
    // Messages that begin with a quote contain the typed text, and are counted under one common
    // name so that the statistics stay short.
    for (const std::string& message : messages)
      ++messageCounts_[message.rfind('\'', 0) == 0 ? "'...' is not a valid floating point value"
                                                   : message];
    Failures failures;
    CheckInvariants(kind, before, seen, messages, failures);
    // The author's own entries are the program's data.
    if (kind == Kind::AboutAuthor && model_->information.authorEntriesFromProgram) {
      // The model does not know these entries, so only their form is tested, a space and at least
      // one more character. They are then copied, which has to happen before CheckModel compares
      // the grids.
      for (std::size_t row = 1; row < 5; ++row) {
        const std::string& entry = seen.information.grid1[1][row];
        if (entry.size() < 2 || entry[0] != ' ')
          failures.Add("author entry " + std::to_string(row) + " is \"" + entry + "\"");
        model_->information.grid1[1][row] = entry;
      }
      model_->information.grid3[4] = seen.information.grid3[4];
      // Cleared after the first time, so later showings are compared with the copied entries and a
      // change would be found.
      model_->information.authorEntriesFromProgram = false;
    }
    if (seen.statusHintId < 1 || seen.statusHintId > 12)
      failures.Add("StatusHintId is " + std::to_string(seen.statusHintId));
    // Without an expected hint the one from before the move must still stand. checkHint_ keeps its
    // value through other events, which is why the kind is tested first.
    if (kind == Kind::Move && checkHint_)
      failures.Expect("status hint after the move", seen.statusHintId,
                      expectedHint_.value_or(before.statusHintId));
    if (kind == Kind::Tick || kind == Kind::SetClock || kind == Kind::RussianFlag ||
        kind == Kind::EnglishFlag)
      failures.Expect("clock line", Main().Label6->Caption(), model_->ClockLine());
    // The checks above apply to undecided events too; only the comparison with the model is
    // replaced by taking the state over.
    if (model_->Unpredictable()) {
      ++unpredictable_;
      TakeOver(seen);
    } else {
      CheckModel(seen, messages, failures);
    }
    if (failures.Empty()) return true;
    std::string recent;
    for (const std::string& line : history_) recent += "    " + line + "\n";
    // Giving the failing event's index as the number of events makes the repeated run end exactly
    // there, since the same seed yields the same sequence.
    ADD_FAILURE() << "soak failed at event " << index << " (" << description << ") with seed "
                  << seed_ << "; repeat with DAYVANE_SOAK_SEED=" << seed_
                  << " DAYVANE_SOAK_EVENTS=" << index << "\n"
                  << failures.Text() << "  last events:\n"
                  << recent;
    return false;
  }

  // Kept beside the generator only for the failure report, because the generator's state does not
  // reveal it.
  std::uint64_t seed_;
  std::mt19937_64 random_;
  char separator_;
  // Must stay below random_ and separator_: members are initialised in the order of their
  // declaration, and this one is built from both.
  YearTexts texts_{random_, separator_};
  SettableClock clock_;
  Recorder recorder_;
  std::unique_ptr<Model> model_;
  std::unique_ptr<Program> program_;
  // Used only for comparison with the active window, never to reach into the window it points to.
  QWidget* lastActive_ = nullptr;
  std::optional<int> expectedHint_;
  // Set by a move and false where the hint could not be predicted, for overlapping windows or a
  // pointer that did not move.
  bool checkHint_ = false;
  QPoint lastPointer_{-1, -1};
  std::deque<std::string> history_;
  std::map<std::string, long> counts_;
  std::map<std::string, long> messageCounts_;
  std::map<std::string, double> seconds_;
  // Reported at the end: a high number means that the model often followed the program and
  // compared less.
  long unpredictable_ = 0;
};

// The offscreen platform cannot raise a window and says so at every showing of a small window;
// everything else Qt says goes on as before.
QtMessageHandler qtMessages = nullptr;
// A plain function, as Qt's handler type asks for, so the previous handler is kept in a global.
// That one is null until the installing call has returned, hence the test before it is called.
void QuietAboutRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QLatin1String("This plugin does not support raise()")) return;
  if (qtMessages != nullptr) qtMessages(type, context, message);
}
// Swaps the handler for the lifetime of the object and puts the previous one back at the end, also
// when an assertion leaves the test early. It cannot be copied, as each copy would restore the
// handler once more.
struct QuietAboutRaiseWhileAlive {
  QuietAboutRaiseWhileAlive() { qtMessages = qInstallMessageHandler(QuietAboutRaise); }
  ~QuietAboutRaiseWhileAlive() { qInstallMessageHandler(qtMessages); }
  QuietAboutRaiseWhileAlive(const QuietAboutRaiseWhileAlive&) = delete;
  QuietAboutRaiseWhileAlive& operator=(const QuietAboutRaiseWhileAlive&) = delete;
};

TEST(Soak, RandomUseKeepsEveryWindowConsistent) {
  // Declared before the run and therefore destroyed after it, so the filter is still in place
  // while the windows are taken down.
  const QuietAboutRaiseWhileAlive quiet;
  const std::uint64_t seed = SeedFromEnvironment();
  const long events = EventsFromEnvironment();
  SoakRun run(seed);
  std::cout << "soak: seed " << seed << ", " << events << " events, decimal separator '"
            << run.Separator() << "'" << std::endl;
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(run.Start()) << "seed " << seed;
  long done = 0;
  // Events are numbered from 1, as 0 stands for start-up. Step has already recorded the failure
  // when it returns false, so the loop only has to end; `done` counts the events that passed.
  while (done < events && run.Step(done + 1)) {
    ++done;
    if (done % kProgressEvery == 0)
      std::cout << "soak: " << done << " events, "
                << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
                << " s" << std::endl;
  }
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "soak: " << done << " events in " << seconds << " s; events the model handed over "
            << "to the program: " << run.UnpredictableEvents() << std::endl;
  // Looking up the time with at() relies on Step adding a time under the same name for each event
  // that PickEvent counted.
  for (const auto& [name, count] : run.Counts())
    std::cout << "  " << name << ": " << count << " (" << run.Seconds().at(name) << " s)\n";
  std::cout << "  messages:\n";
  for (const auto& [message, count] : run.Messages())
    std::cout << "    " << message << ": " << count << "\n";
}

}  // namespace
}  // namespace dayvane::soak
