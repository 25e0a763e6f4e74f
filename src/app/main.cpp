// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/desktop_identity.h"
#include "app/program.h"
#include "app/returned_memory.h"
#include "engine/decimal_separator.h"
#include "toolkit/seams.h"

int main(int argc, char* argv[]) {
  dayvane::ReturnLargeBlocksToTheSystem();
  // The program reads no arguments, and Qt gets only the program's name: its own options
  // (-reverse, -qwindowtitle, -qwindowgeometry, ...) would otherwise change the windows.
  static char fallbackName[] = "dayvane";
  char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
  int qtArgc = 1;
  QApplication application(qtArgc, qtArgv);
  dayvane::SetDesktopIdentity();
  const dayvane::SystemClock clock;
  dayvane::MessageBoxReporter errors;
  const dayvane::Seams seams{clock, dayvane::DecimalSeparatorFromLocale(), errors};
  dayvane::Program program(seams);
  program.Form1().show();
  return QApplication::exec();
}
