// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls at their design places, and the handlers they run.
#include "app/kalendar.h"

#include "engine/distance.h"
#include "engine/month_picker.h"
#include "toolkit/color.h"

namespace dayvane {

namespace {
// Each grid has a fixed column before the columns of its months, weeks or values.
constexpr GridLayout kMonthPickerLayout{1 + kPickerMonthsPerRow, kPickerRows, 25, 25, 1};
// The fixed column holds the weekday abbreviations, one per row. The cell size of 25 is also what
// the month press counts on when it aims at the 1st: for weekday 7 it presses y = 25 * 7 - 12 =
// 163, which is row 6.
constexpr GridLayout kDayGridLayout{1 + kPageWeekColumns, kPageWeekdayRows, 25, 25, 1};
// Column 0 takes the row labels and column 1 the values. The row count follows kResultRows, the
// same list that the language switch, the distance and the copy walk through.
constexpr GridLayout kResultGridLayout{2, static_cast<int>(kResultRows.size()), 90, 20, 1};
// One second, as the clock line shows seconds.
constexpr int kTimerIntervalMs = 1000;
// White captions stand on a dark face, so that they can be read.
constexpr Rgb kWhiteCaption{255, 255, 255};
constexpr Rgb kDarkPanel{40, 60, 100};

FormLayout MainWindowLayout() {
  return {"Form1", "Dayvane", 704, 99, ClientWidth(207), ClientHeight(630)};
}
}  // namespace

TForm1::TForm1(EventGuard& guard, const Clock& clock, char decimalSeparator)
    : Form(guard, MainWindowLayout(), Role::kMain),
      clock_(clock),
      decimalSeparator_(decimalSeparator) {
  // The controls come first, since every later step goes through their pointers. Handlers,
  // keyboard and cell describers are in place before FormActivate runs.
  CreateControls();
  ConnectHandlers();
  ConnectKeyboard();
  DescribeCells();
  ShowWeeks();
  FormActivate();
}

// What can be clicked shows the hand. The pictures and the panels that are pressed read as
// buttons, the status line as a status bar, from the moment they are made.
void TForm1::CreateControls() {
  EventGuard& guard = Guard();
  // Places are left, top, width and height within the parent, so a child of Panel1 moves with it:
  // Edit1 at 116, 4 stands at 123, 27 in the window. The parent is the first argument, and Qt
  // deletes child widgets together with their parent.
  Panel1 = new Panel(this, guard, {"Panel1", 7, 23, 186, 28}, "");
  Edit1 = new EditBox(Panel1, guard, {"Edit1", 116, 4, 45, 21}, "Edit1");
  Label1 = new Label(Panel1, guard, {"Label1", 86, 6, 25, 13}, "Year:");
  StringGrid2 = new StringGrid(this, guard, {"StringGrid2", 7, 54, 186, 56}, kMonthPickerLayout);
  // The widest abbreviations ("Июл") leave no room for the style's margin on both sides.
  StringGrid2->CentreTexts();
  // More than a heading: a day press copies this caption to Label5, and memorizing copies it to
  // Label8, so it has to name the month of the page shown.
  Label2 = new Label(Panel1, guard, {"Label2", 8, 6, 29, 13}, ".......");
  Label2->SetBold();
  Button1 = new Button(this, guard, {"Button1", 92, 379, 18, 46}, ">");
  Button1->SetBold();
  Button1->setCursor(Qt::PointingHandCursor);
  StringGrid3 = new StringGrid(this, guard, {"StringGrid3", 7, 449, 186, 130}, kResultGridLayout);
  StringGrid1 = new StringGrid(this, guard, {"StringGrid1", 7, 174, 186, 186}, kDayGridLayout);
  Button3 = new Button(this, guard, {"Button3", 59, 131, 83, 20}, "About Year");
  Button3->setCursor(Qt::PointingHandCursor);
  Button4 = new Button(this, guard, {"Button4", 59, 150, 83, 20}, "About Author");
  Button4->setCursor(Qt::PointingHandCursor);
  Label6 = new Label(this, guard, {"Label6", 47, 3, 12, 13}, "....");
  Label6->SetTextColor(kWhiteCaption);
  // White text needs a dark face to be read; the face is the label's own, as large as its text.
  Label6->SetFace(kDarkPanel);
  Timer1 = new Timer(this, guard, "Timer1", kTimerIntervalMs);
  Image1 = new Image(this, guard, {"Image1", 149, 136, 40, 30});
  Image1->ReadsAs(QAccessible::Button);
  Image1->setCursor(Qt::PointingHandCursor);
  Image2 = new Image(this, guard, {"Image2", 11, 136, 40, 30});
  Image2->ReadsAs(QAccessible::Button);
  Image2->setCursor(Qt::PointingHandCursor);
  Image3 = new Image(this, guard, {"Image3", 8, 583, 185, 16});
  Image3->ReadsAs(QAccessible::StatusBar);
  Panel2 = new Panel(this, guard, {"Panel2", 7, 424, 187, 24}, "");
  Label10 = new Label(Panel2, guard, {"Label10", 6, 6, 46, 13}, "Label10");
  Panel2->SetFace(kDarkPanel);
  Label10->SetTextColor(kWhiteCaption);
  Label10->SetBold();
  // Panel3, Button1 and Panel4 form one row: Panel3 ends at 7 + 85 = 92, where Button1 begins, and
  // Panel4 begins at 109, under the button's last pixel. In both panels the day and the month
  // share the upper line and the year stands below.
  Panel3 = new Panel(this, guard, {"Panel3", 7, 379, 85, 45}, "");
  Label3 = new Label(Panel3, guard, {"Label3", 5, 23, 41, 13}, "..........");
  Label5 = new Label(Panel3, guard, {"Label5", 22, 7, 41, 13}, "..........");
  Label4 = new Label(Panel3, guard, {"Label4", 4, 7, 41, 13}, "..........");
  Panel4 = new Panel(this, guard, {"Panel4", 109, 379, 85, 45}, "");
  Label7 = new Label(Panel4, guard, {"Label7", 5, 23, 41, 13}, "..........");
  Label8 = new Label(Panel4, guard, {"Label8", 22, 7, 41, 13}, "..........");
  Label9 = new Label(Panel4, guard, {"Label9", 4, 7, 41, 13}, "..........");
  for (Label* dateLabel : {Label3, Label5, Label4, Label7, Label8, Label9}) dateLabel->SetBold();
  // The two headings and the MEMORIZE panel meet edge to edge above the date panels: 7 + 55 = 62
  // and 62 + 77 = 139. A change to one width means moving its neighbours.
  Panel5 = new Panel(this, guard, {"Panel5", 7, 361, 55, 18}, "1-st date");
  Panel6 = new Panel(this, guard, {"Panel6", 139, 361, 55, 18}, "2-nd date");
  Panel7 = new Panel(this, guard, {"Panel7", 62, 361, 77, 18}, "MEMORIZE", QAccessible::Button);
  Panel7->SetBold();
  Panel7->setCursor(Qt::PointingHandCursor);
  Panel9 = new Panel(this, guard, {"Panel9", 7, 3, 36, 18}, "T ->", QAccessible::Button);
  Panel9->SetFace(kDarkPanel);
  Panel9->SetTextColor(kWhiteCaption);
  Panel9->SetBold();
  Panel9->setCursor(Qt::PointingHandCursor);
  Image4 = new Image(Panel1, guard, {"Image4", 164, 5, 17, 17});
  Image4->ReadsAs(QAccessible::Button);
  Image4->setCursor(Qt::PointingHandCursor);
}

// Several controls share a handler, so a change to one handler can reach more than one control.
// The handlers use the control pointers, which must be set by now.
void TForm1::ConnectHandlers() {
  // Leaving the box is what makes its text the page's year; an empty box takes the current year.
  // The today button and the keypad call the same handler after writing the text themselves.
  Edit1->SetOnExit([this] { Edit1Exit(); });
  Edit1->SetOnMouseMove([this] { Edit1MouseMove(); });
  // The handler gets the point, not a cell, and looks the cell up itself. That lets
  // SelectMonthWithPendingDay run it with a computed point, as if the month had been pressed.
  StringGrid2->SetOnMouseDown(
      [this](MouseButton b, int x, int y) { StringGrid2MouseDown(b, x, y); });
  StringGrid2->SetOnMouseMove([this] { StringGrid2MouseMove(); });
  Button1->SetOnClick([this] { Button1Click(); });
  Button1->SetOnMouseMove([this] { Button1MouseMove(); });
  StringGrid3->SetOnMouseMove([this] { StringGrid3MouseMove(); });
  // Also called by the month press, which picks a day on the new page through this same path, so
  // the date panel and the distance are updated in one place.
  StringGrid1->SetOnMouseDown(
      [this](MouseButton b, int x, int y) { StringGrid1MouseDown(b, x, y); });
  StringGrid1->SetOnMouseMove([this] { StringGrid1MouseMove(); });
  Button3->SetOnClick([this] { Button3Click(); });
  Button3->SetOnMouseMove([this] { Button3MouseMove(); });
  Button4->SetOnClick([this] { Button4Click(); });
  Button4->SetOnMouseMove([this] { Button4MouseMove(); });
  Label6->SetOnMouseMove([this] { Label6MouseMove(); });
  Timer1->SetOnTimer([this] { Timer1Timer(); });
  Image1->SetOnClick([this] { Image1Click(); });
  Image1->SetOnMouseMove([this] { Image1MouseMove(); });
  Image2->SetOnClick([this] { Image2Click(); });
  Image2->SetOnMouseMove([this] { Image2MouseMove(); });
  // Over the status line and the two date headings the pointer counts as over the bare window.
  Image3->SetOnMouseMove([this] { FormMouseMove(); });
  Panel5->SetOnMouseMove([this] { FormMouseMove(); });
  Panel6->SetOnMouseMove([this] { FormMouseMove(); });
  // The panel does the same as Button1. It is not disabled along with the button, so Button1Click
  // tests the button's enabled state itself; a press on a day cell enables it.
  Panel7->SetOnClick([this] { Button1Click(); });
  Panel7->SetOnMouseMove([this] { Button1MouseMove(); });
  Panel9->SetOnClick([this] { Panel9Click(); });
  Panel9->SetOnMouseMove([this] { Panel9MouseMove(); });
  // The picture opens the keypad, and under the pointer it acts as part of the year box it fills.
  Image4->SetOnClick([this] { Button2Click(); });
  Image4->SetOnMouseMove([this] { Edit1MouseMove(); });
  SetOnMouseMove([this] { FormMouseMove(); });
}

}  // namespace dayvane
