#include <QApplication>

#include "app/program.h"
#include "toolkit/seams.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const dayvane::SystemClock clock;
  dayvane::MessageBoxReporter errors;
  const dayvane::Seams seams{clock, dayvane::SystemDecimalSeparator(), errors};
  dayvane::Program program(seams);
  program.Form1().show();
  return QApplication::exec();
}
