// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "app/kalendar_state.h"
#include "engine/text_entry.h"
#include "toolkit/button.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/seams.h"
#include "toolkit/string_grid.h"
#include "toolkit/timer.h"

namespace dayvane {

class TForm2;
class TForm5;

// The main window: year box, month picker, day grid, the two date panels, the result grid, the
// clock line, the status line and the flags. Creating it runs its creation handler.
class TForm1 : public Form {
 public:
  // The status line's hints, each naming what the control under the mouse does; hint i shows
  // the text entry kStatusHintsBase + i.
  enum StatusHint : std::int32_t {
    kHintRussianFlag = 1,
    kHintEnglishFlag = 2,
    kHintWindow = 3,
    kHintTodayButton = 4,
    kHintYearBox = 5,
    kHintDayGrid = 6,
    kHintMonthPicker = 7,
    kHintMemorize = 8,
    kHintAboutYear = 9,
    kHintAboutAuthor = 10,
    kHintClockLine = 11,
    kHintResultGrid = 12,
  };

  TForm1(EventGuard& guard, const Clock& clock, char decimalSeparator);

  // Where the information window and the keypad come from: the program makes each the first
  // time it is asked for. Set by the program before the event loop runs.
  void SetInformationWindow(std::function<TForm2&()> form2) { form2_ = std::move(form2); }
  void SetKeypadWindow(std::function<TForm5&()> form5) { form5_ = std::move(form5); }

  KalendarState& State() { return state_; }
  const KalendarState& State() const { return state_; }
  char DecimalSeparator() const { return decimalSeparator_; }
  // The current language's entry i of the text table.
  const std::string& Text(int entry) const { return state_.texts.At(state_.lang, entry); }

  // Controls, in the order the window declares them.
  Panel* Panel1;
  EditBox* Edit1;
  Label* Label1;
  StringGrid* StringGrid2;
  Label* Label2;
  Button* Button1;
  StringGrid* StringGrid3;
  StringGrid* StringGrid1;
  Button* Button3;
  Button* Button4;
  Label* Label6;
  Timer* Timer1;
  Image* Image1;
  Image* Image2;
  Image* Image3;
  Panel* Panel2;
  Label* Label10;
  Panel* Panel3;
  Label* Label3;
  Label* Label5;
  Label* Label4;
  Panel* Panel4;
  Label* Label7;
  Label* Label8;
  Label* Label9;
  Panel* Panel5;
  Panel* Panel6;
  Panel* Panel7;
  Panel* Panel9;
  Image* Image4;

  // Event handlers.
  void FormActivate();
  void StringGrid2MouseDown(MouseButton button, int x, int y);
  void StringGrid1MouseDown(MouseButton button, int x, int y);
  void Edit1Exit();
  void Panel9Click();
  void Button1Click();
  void Timer1Timer();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Image1Click();
  void Image2Click();
  void Image1MouseMove() { ShowStatusHint(kHintRussianFlag); }
  void Image2MouseMove() { ShowStatusHint(kHintEnglishFlag); }
  void FormMouseMove() { ShowStatusHint(kHintWindow); }
  void Panel9MouseMove() { ShowStatusHint(kHintTodayButton); }
  void Edit1MouseMove() { ShowStatusHint(kHintYearBox); }
  void StringGrid1MouseMove() { ShowStatusHint(kHintDayGrid); }
  void StringGrid2MouseMove() { ShowStatusHint(kHintMonthPicker); }
  void Button1MouseMove() { ShowStatusHint(kHintMemorize); }
  void Button3MouseMove() { ShowStatusHint(kHintAboutYear); }
  void Button4MouseMove() { ShowStatusHint(kHintAboutAuthor); }
  void Label6MouseMove() { ShowStatusHint(kHintClockLine); }
  void StringGrid3MouseMove() { ShowStatusHint(kHintResultGrid); }

  // Routines of the window's module.
  void ApplyLanguage();
  void FillMonthGrid(std::int32_t firstWeekday, std::int32_t month, std::int32_t year);
  void RefreshMonthPage();
  void ClearStatusLine();
  void ShowStatusHint(StatusHint id);
  // The names, descriptions and roles that assistive technology reads, in the current language.
  void ApplyAccessibleTexts();
  // What assistive technology reads as the description of a day cell, asked when it reads one:
  // its full date; of a month picker cell, its month and year.
  void DescribeCells();
  // Tells a screen reader the date panel that a day press or a memorizing wrote, with the
  // distance in days once a date is memorized; nothing while the window is not shown.
  void AnnounceDatePanel(const Panel& heading, const Label& day, const Label& month,
                         const Label& yearLine);
  // Tells a screen reader, in the new language, the flag's name once the language has switched.
  void AnnounceLanguage(StatusHint flag);
  // Tells a screen reader the month page now shown ("March 1990") once the year box gave another
  // year; nothing while the window is not shown.
  void AnnouncePage();
  // The two dates and the six results as text, one line each, in the current language.
  std::string ResultsText() const;
  // Ctrl+C: puts the results text on the clipboard.
  void CopyResults();

 private:
  void CreateControls();
  void ConnectHandlers();
  void EmptyDayCells();
  // Works out the weekday and day count of the month's 1st and writes its page; returns the
  // weekday.
  std::int32_t ShowMonthPage(std::int32_t month, std::int32_t year);
  // The day grid's cell of a day of the month whose 1st falls on `firstWeekday`.
  static GridCell DayCell(std::int32_t day, std::int32_t firstWeekday);
  std::string MonthNameOf(std::int32_t month) const;
  // The year conversion of the year box's text.
  std::int32_t YearFromYearBox() const;
  // Selects the month picker's cell of month M and runs the month press on it with the day D
  // pending: the end of the today selection and of start-up.
  void SelectMonthWithPendingDay(std::int32_t month, std::int32_t day);
  void DistanceStep();
  void DrawStatusLineAtStartup();
  void DrawKeypadButtonAndFlags();
  // The controls that the keyboard reaches after the window's own tab stops, and its keys.
  void ConnectKeyboard();
  // A hint's text without its leading blank.
  std::string HintName(StatusHint id) const;

  const Clock& clock_;
  char decimalSeparator_;
  KalendarState state_;
  std::function<TForm2&()> form2_;
  std::function<TForm5&()> form5_;
};

}  // namespace dayvane
