// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/kalendar_state.h"
#include "engine/month_page.h"
#include "engine/text_entry.h"
#include "toolkit/button.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/qt_texts.h"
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

  // The year the keypad hands over: written into the year box, then taken over as leaving the
  // box takes it over.
  void TakeYear(const std::string& text);

  // Where the information window and the keypad come from: the program makes each the first
  // time it is asked for. Set by the program before the event loop runs.
  void SetInformationWindow(std::function<TForm2&()> form2) { form2_ = std::move(form2); }
  void SetKeypadWindow(std::function<TForm5&()> form5) { form5_ = std::move(form5); }

  KalendarState& State() { return state_; }
  const KalendarState& State() const { return state_; }
  char DecimalSeparator() const { return decimalSeparator_; }
  // The current language's entry i of the text table.
  const std::string& Text(int entry) const { return state_.texts.At(state_.lang, entry); }

  // Controls, in the order the window declares them; top to bottom, the window holds the today
  // button and the clock line, the year bar, the month picker, the flags and the two
  // information buttons, the day grid, the two date panels with the memorize buttons, the
  // result grid and the status line.
  Panel* Panel1;            // the year bar: month name, "Year:", the year box, the keypad button
  EditBox* Edit1;           // the year box: the year of the page shown, typed in
  Label* Label1;            // "Year:", the year box's caption
  StringGrid* StringGrid2;  // the month picker: "Jan" .. "Dec" in two rows; a press shows a month
  Label* Label2;            // the name of the month shown, at the left of the year bar
  Button* Button1;          // ">": memorizes the selected date into the right-hand date panel
  StringGrid* StringGrid3;  // the result grid: the distance in days, weeks, months, hours, ...
  StringGrid* StringGrid1;  // the day grid: the month page, a column per week; a press selects
  Button* Button3;          // "About Year": the year shown, in the information window
  Button* Button4;          // "About Author": the author and the program, in the same window
  Label* Label6;            // the clock line: today's date and the time, white on dark
  Timer* Timer1;            // ticks once a second and rewrites the clock line
  Image* Image1;            // the Russian flag: switches every text to Russian
  Image* Image2;            // the English flag: switches every text to English
  Image* Image3;            // the status line: what the control under the mouse does
  Panel* Panel2;            // the dark heading bar over the result grid
  Label* Label10;           // "RESULT:", the heading bar's caption
  Panel* Panel3;            // the left-hand date panel: the date last selected in the day grid
  Label* Label3;            //   its year line, "year: 2004"
  Label* Label5;            //   its month name
  Label* Label4;            //   its day
  Panel* Panel4;            // the right-hand date panel: the memorized date
  Label* Label7;            //   its year line
  Label* Label8;            //   its month name
  Label* Label9;            //   its day
  Panel* Panel5;            // "1-st date", the heading over the left-hand date panel
  Panel* Panel6;            // "2-nd date", the heading over the right-hand date panel
  Panel* Panel7;            // "MEMORIZE": a second memorize button, between the two headings
  Panel* Panel9;            // "T ->": the today button, selects today's date
  Image* Image4;            // ">>": the keypad button, at the right end of the year bar

  // Event handlers, each named after the control and event that run it.
  // The creation handler: the constructor runs it once, the window's activation never does.
  // From nothing to today's month with today selected.
  void FormActivate();
  // A press in the month picker: shows that month's page and selects its 1st or the pending day.
  void StringGrid2MouseDown(MouseButton button, int x, int y);
  // A press in the day grid: selects that day into the left-hand date panel.
  void StringGrid1MouseDown(MouseButton button, int x, int y);
  // Leaving the year box: takes its year over and shows the same month of that year.
  void Edit1Exit();
  // The today button: today's year, month and day.
  void Panel9Click();
  // ">" and "MEMORIZE": the selected date becomes the memorized one.
  void Button1Click();
  // The clock's tick: rewrites the clock line.
  void Timer1Timer();
  // Run by the keypad button Image4 (the window has no Button2): opens the keypad.
  void Button2Click();
  // "About Year" and "About Author": fill and show the information window.
  void Button3Click();
  void Button4Click();
  // The flags: Russian and English.
  void Image1Click();
  void Image2Click();
  // Mouse moves: the status line names what the control under the mouse does.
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
  // Writes every caption, grid heading and date label in the current language, and makes Qt's
  // own texts (context menus, a message box's button) follow it.
  void ApplyLanguage();
  // Writes a month's page into the day grid and makes it the page shown.
  void FillMonthGrid(const MonthPage& page);
  // Builds the page of the month shown again, so that its day count belongs to it: run before a
  // day is numbered.
  void RefreshMonthPage();
  // The status line empty, in its frame.
  void ClearStatusLine();
  // Draws hint `id` on the status line, over itself when it shows that hint already.
  void ShowStatusHint(StatusHint id);
  // The names, descriptions and roles that assistive technology reads, in the current language.
  void ApplyAccessibleTexts();
  // What assistive technology reads as the description of a day cell, asked when it reads one:
  // its full date; of a month picker cell, its month and year.
  void DescribeCells();
  // The weeks of the day grid: each column headed by its ISO week for assistive technology, the
  // page's title as the table's caption, and a day cell's tooltip with its week and its place in
  // the year.
  void ShowWeeks();
  // Tells a screen reader the date panel that a day press or a memorizing wrote, with the
  // distance in days once a date is memorized; nothing while the window is not shown.
  void AnnounceDatePanel(const Panel& heading, const Label& day, const Label& month,
                         const Label& yearLine);
  // Tells a screen reader, in the new language, the flag's name once the language has switched.
  void AnnounceLanguage(StatusHint flag);
  // Tells a screen reader the month page now shown ("March 1990") once the year box gave another
  // year; nothing while the window is not shown.
  void AnnouncePage();
  // The two dates, each with its ISO week, and the six results as text, one line each, in the
  // current language.
  std::string ResultsText() const;
  // Ctrl+C: puts the results text on the clipboard.
  void CopyResults();

 private:
  void CreateControls();
  void ConnectHandlers();
  void EmptyDayCells();
  // Works out the weekday and day count of the month's 1st and writes its page; returns the
  // weekday.
  std::int32_t ShowMonthPage(Month month, Year year);
  // The day grid's cell of a day of the month whose 1st falls on `firstWeekday`.
  static GridCell DayCell(Day day, std::int32_t firstWeekday);
  std::string MonthNameOf(Month month) const;
  // A date as the clock line writes it, "16 December 2026": for the clock line and for a screen
  // reader reading a day cell.
  std::string ClockLineDate(const std::string& day, Month month, Year year) const;
  // A month as a page is named, "June 2004": the clock line's date ends with it, and a screen
  // reader hears it for a new page and for a month picker cell.
  std::string MonthAndYear(Month month, Year year) const;
  // An ISO week as the day grid's column headers write it: "Week 10".
  std::string WeekText(std::int32_t week) const;
  // The day of the month in a day cell; none in a blank cell or the weekdays' column.
  std::optional<std::int32_t> DayOfCell(GridCell cell) const;
  // The ISO week of the date that a date panel shows; none where its day, month and year line
  // name no date with a page.
  std::optional<std::int32_t> WeekOfDatePanel(const Label& day, const Label& month,
                                              const Label& yearLine) const;
  // The year conversion of the year box's text.
  Year YearFromYearBox() const;
  // Selects the month picker's cell of month M and runs the month press on it with the day D
  // pending: the end of the today selection and of start-up.
  void SelectMonthWithPendingDay(Month month, Day day);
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
  QtTexts qtTexts_;  // Qt's own texts, in the windows' language
};

}  // namespace dayvane
