// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/year.h"

#include "app/kalendar.h"
#include "engine/keypad_rule.h"
#include "engine/trimmed.h"
#include "toolkit/announcement.h"
#include "toolkit/color.h"

namespace dayvane {

namespace {
constexpr int kLargeKeyPointSize = 14;
constexpr Rgb kBlackCaption{0, 0, 0};

// The client area has to hold every control placed in CreateControls: the frame ends at x 177 (6 +
// 171) of 190, and Cancel ends at y 288 (263 + 25) of 325.
FormLayout KeypadWindowLayout() {
  return {"Form5", "Year", 547, 190, ClientWidth(190), ClientHeight(325)};
}
}  // namespace

// The controls come first, because the two later calls go through their pointers.
// ApplyAccessibleNames also reads texts from form1, so the main window must have its texts loaded
// before a keypad is made. form1 serves as the parent and is kept by reference.
TForm5::TForm5(EventGuard& guard, TForm1& form1)
    : Form(guard, KeypadWindowLayout(), Role::kSecondary, &form1), form1_(form1) {
  CreateControls();
  ConnectHandlers();
  ApplyAccessibleNames();
}

// Order matters here: siblings made later lie above earlier ones, so the frame and panels must
// precede the keys and the box that overlap them. No control is deleted by hand, since each goes
// with its Qt parent.
void TForm5::CreateControls() {
  EventGuard& guard = Guard();
  GroupBox1 = new GroupBox(this, guard, {"GroupBox1", 6, 3, 171, 218});
  Panel2 = new Panel(this, guard, {"Panel2", 9, 53, 165, 165}, "");
  Panel1 = new Panel(this, guard, {"Panel1", 9, 11, 165, 42}, "");
  // The label is a child of Panel1, so its position counts from the panel's corner: 9, 17 there is
  // 18, 28 in the window. The dots stand only until FormActivate writes the prompt.
  Label1 = new Label(Panel1, guard, {"Label1", 9, 17, 15, 13}, "...");
  Edit1 = new EditBox(this, guard, {"Edit1", 88, 22, 78, 21}, "");
  Label1->setBuddy(Edit1);  // a screen reader names the box by the prompt
  Button1 = new Button(this, guard, {"Button1", 59, 64, 32, 32}, "1");
  Button2 = new Button(this, guard, {"Button2", 96, 64, 32, 31}, "2");
  Button3 = new Button(this, guard, {"Button3", 134, 64, 32, 31}, "3");
  Button4 = new Button(this, guard, {"Button4", 59, 101, 32, 32}, "4");
  Button5 = new Button(this, guard, {"Button5", 96, 101, 32, 32}, "5");
  Button6 = new Button(this, guard, {"Button6", 134, 101, 32, 32}, "6");
  Button7 = new Button(this, guard, {"Button7", 59, 138, 32, 32}, "7");
  Button8 = new Button(this, guard, {"Button8", 96, 138, 32, 32}, "8");
  Button9 = new Button(this, guard, {"Button9", 134, 138, 32, 32}, "9");
  Button10 = new Button(this, guard, {"Button10", 59, 176, 108, 32}, "0");
  Button11 = new Button(this, guard, {"Button11", 17, 64, 33, 69}, "C");
  Button12 = new Button(this, guard, {"Button12", 17, 176, 33, 32}, "+/-");
  Button13 = new Button(this, guard, {"Button13", 17, 138, 33, 32}, "<");
  Button14 = new Button(this, guard, {"Button14", 45, 231, 97, 25}, "OK");
  Button15 = new Button(this, guard, {"Button15", 45, 263, 97, 25}, "Cancel");
  for (Button* digitKey :
       {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10})
    digitKey->SetBold();
  for (Button* editingKey : {Button11, Button12, Button13}) editingKey->SetBold(kLargeKeyPointSize);
  // The black text keeps the light face it was chosen for, whatever the desktop's colours.
  Button11->SetTextColor(kBlackCaption);
  Button11->SetFace(kLightButtonFace);
  // The box first, then the keys in pad order, then OK and Cancel.
  QWidget* previous = Edit1;
  for (Button* next : {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8,
                       Button9, Button10, Button11, Button12, Button13, Button14, Button15}) {
    // Each call puts one control behind the one before it, so the chain has to be built from the
    // front.
    setTabOrder(previous, next);
    previous = next;
  }
}

void TForm5::ConnectHandlers() {
  Button1->SetOnClick([this] { Button1Click(); });
  Button2->SetOnClick([this] { Button2Click(); });
  Button3->SetOnClick([this] { Button3Click(); });
  Button4->SetOnClick([this] { Button4Click(); });
  Button5->SetOnClick([this] { Button5Click(); });
  Button6->SetOnClick([this] { Button6Click(); });
  Button7->SetOnClick([this] { Button7Click(); });
  Button8->SetOnClick([this] { Button8Click(); });
  Button9->SetOnClick([this] { Button9Click(); });
  Button10->SetOnClick([this] { Button10Click(); });
  Button11->SetOnClick([this] { Button11Click(); });
  Button12->SetOnClick([this] { Button12Click(); });
  Button13->SetOnClick([this] { Button13Click(); });
  Button14->SetOnClick([this] { Button14Click(); });
  Button15->SetOnClick([this] { Button15Click(); });
  // Activation also comes when the user returns from another window, and the box is emptied then
  // too.
  SetOnActivate([this] { FormActivate(); });
}

void TForm5::KeypadPress(KeypadKey key) {
  // The qualified name reaches the engine's free function, which this method's own name would
  // otherwise hide. It takes the whole text, typed characters included, and returns the whole new
  // one.
  Edit1->SetText(dayvane::KeypadPress(Edit1->Text(), key, form1_.DecimalSeparator()));
  // The focus stays on the key, so the box's new text is told; an emptied box is told by its
  // prompt.
  if (isVisible())
    Announce(*this, Edit1->Text().empty() ? Trimmed(Label1->Caption()) : Edit1->Text());
}

void TForm5::FormActivate() {
  Label1->SetCaption(form1_.Text(kKeypadPrompt));
  Button15->SetCaption(form1_.Text(kKeypadCancel));
  // The language may have been switched since the keypad was made or last active.
  ApplyAccessibleNames();
  Edit1->SetText("");
  // Typing goes into the box however the keypad was left, by Cancel or OK included.
  Edit1->TakeFocus();
}

// The keypad is hidden first, so it is gone whatever TakeYear does with the text. Hiding leaves
// the text in the box, where it can still be read. An empty box leaves the main window's year
// alone; any other text is passed on unchecked.
void TForm5::Button14Click() {
  HideWindow();
  if (Edit1->Text().empty()) return;
  form1_.TakeYear(Edit1->Text());
}

// The text left behind is not cleared here but by the next activation.
void TForm5::Button15Click() {
  HideWindow();
}

}  // namespace dayvane
