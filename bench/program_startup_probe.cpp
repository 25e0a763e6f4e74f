// SPDX-License-Identifier: GPL-3.0-or-later
// The program as its entry creates it, ending as soon as the main window has first been painted.
#include <QApplication>

#include "app/desktop_identity.h"
#include "app/program.h"
#include "engine/decimal_separator.h"
#include "first_paint.h"
#include "toolkit/seams.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  dayvane::bench::MarkPhase();
  dayvane::SetDesktopIdentity();
  const dayvane::SystemClock clock;
  dayvane::MessageBoxReporter errors;
  const dayvane::Seams seams{clock, dayvane::DecimalSeparatorFromLocale(), errors};
  dayvane::Program program(seams);
  dayvane::bench::MarkPhase();
  dayvane::bench::ReportFirstPaintAndExit(program.Form1());
  program.Form1().show();
  return QApplication::exec();
}
