// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/keypad_rule.h"
#include "toolkit/button.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

namespace dayvane {

class TForm1;

// The year keypad: a box and a pad of keys for keying in a year with the mouse. OK hands the
// text to the main window's year box and lets the main window take the year over. The main
// window is its owner, which it stays with and goes with.
class TForm5 : public Form {
 public:
  TForm5(EventGuard& guard, TForm1& form1);

  // Controls, bottom of the stacking order first: the entry area (prompt and box) over the key
  // area (the pad), both in a frame, then OK and Cancel under the frame.
  GroupBox* GroupBox1;  // the frame around the entry and key areas
  Panel* Panel2;        // the key area's background
  Panel* Panel1;        // the entry area's background
  Label* Label1;        // the prompt, "Insert year:"
  EditBox* Edit1;       // the box: the year being keyed in
  Button* Button1;      // the digit keys "1" .. "9", in rows of three
  Button* Button2;
  Button* Button3;
  Button* Button4;
  Button* Button5;
  Button* Button6;
  Button* Button7;
  Button* Button8;
  Button* Button9;
  Button* Button10;  // "0", the wide key under them
  Button* Button11;  // "C": clears the box
  Button* Button12;  // "+/-": changes the sign
  Button* Button13;  // "<": removes the last character
  Button* Button14;  // "OK": hides the keypad and hands the year to the main window
  Button* Button15;  // "Cancel": hides the keypad

  // Event handlers, each named after the control and event that run it.
  // The window's activation (each time it becomes the active window): the prompt and Cancel in
  // the main window's language, and an empty box.
  void FormActivate();
  // The keys of the pad, each one KeypadPress.
  void Button1Click() { KeypadPress(KeypadKey::kDigit1); }
  void Button2Click() { KeypadPress(KeypadKey::kDigit2); }
  void Button3Click() { KeypadPress(KeypadKey::kDigit3); }
  void Button4Click() { KeypadPress(KeypadKey::kDigit4); }
  void Button5Click() { KeypadPress(KeypadKey::kDigit5); }
  void Button6Click() { KeypadPress(KeypadKey::kDigit6); }
  void Button7Click() { KeypadPress(KeypadKey::kDigit7); }
  void Button8Click() { KeypadPress(KeypadKey::kDigit8); }
  void Button9Click() { KeypadPress(KeypadKey::kDigit9); }
  void Button10Click() { KeypadPress(KeypadKey::kDigit0); }
  void Button11Click() { KeypadPress(KeypadKey::kClear); }
  void Button12Click() { KeypadPress(KeypadKey::kChangeSign); }
  void Button13Click() { KeypadPress(KeypadKey::kBackSpace); }
  void Button14Click();  // OK
  void Button15Click();  // Cancel

  // One key on the box's text: a digit is appended, the sign key negates, the back-space key
  // removes the last character, the clear key clears.
  void KeypadPress(KeypadKey key);

 private:
  void CreateControls();
  void ConnectHandlers();
  // The names a screen reader reads for the box (its prompt) and the editing keys, in the
  // keypad's language.
  void ApplyAccessibleNames();

  TForm1& form1_;
};

}  // namespace dayvane
