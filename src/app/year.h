// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// window is its owner, which it stays with.
class TForm5 : public Form {
 public:
  TForm5(EventGuard& guard, TForm1& form1);

  // Controls, bottom of the stacking order first.
  GroupBox* GroupBox1;
  Panel* Panel2;
  Panel* Panel1;
  Label* Label1;
  EditBox* Edit1;
  Button* Button1;
  Button* Button2;
  Button* Button3;
  Button* Button4;
  Button* Button5;
  Button* Button6;
  Button* Button7;
  Button* Button8;
  Button* Button9;
  Button* Button10;
  Button* Button11;
  Button* Button12;
  Button* Button13;
  Button* Button14;
  Button* Button15;

  // Event handlers.
  void FormActivate();
  void Button1Click() { KeypadPress('1'); }
  void Button2Click() { KeypadPress('2'); }
  void Button3Click() { KeypadPress('3'); }
  void Button4Click() { KeypadPress('4'); }
  void Button5Click() { KeypadPress('5'); }
  void Button6Click() { KeypadPress('6'); }
  void Button7Click() { KeypadPress('7'); }
  void Button8Click() { KeypadPress('8'); }
  void Button9Click() { KeypadPress('9'); }
  void Button10Click() { KeypadPress('0'); }
  void Button11Click() { KeypadPress('c'); }
  void Button12Click() { KeypadPress('+'); }
  void Button13Click() { KeypadPress('<'); }
  void Button14Click();
  void Button15Click();

  // One key on the box's text: a digit is appended, '+' negates, '<' removes the last
  // character, 'c' clears.
  void KeypadPress(char key);

 private:
  void CreateControls();
  void ConnectHandlers();
  // The names a screen reader reads for the box (its prompt) and the editing keys, in the
  // keypad's language.
  void ApplyAccessibleNames();

  TForm1& form1_;
};

}  // namespace dayvane
