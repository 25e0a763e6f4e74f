// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "app/iabout.h"
#include "app/kalendar.h"
#include "app/year.h"
#include "toolkit/event_guard.h"
#include "toolkit/seams.h"

namespace dayvane {

// The program's three windows: the main window (whose creation handler runs as it is created),
// and the information window and the keypad, each made hidden the first time it is asked for,
// so that start-up builds only what it shows. The program owns the main window, and the main
// window owns the two small windows, as their Qt parent: they stay above it, are grouped with it
// and go with it.
class Program {
 public:
  explicit Program(const Seams& seams);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  TForm1& Form1() { return *form1_; }
  TForm2& Form2();
  TForm5& Form5();

 private:
  EventGuard guard_;
  std::unique_ptr<TForm1> form1_;
  TForm2* form2_ = nullptr;  // owned by the main window
  TForm5* form5_ = nullptr;  // owned by the main window
};

}  // namespace dayvane
