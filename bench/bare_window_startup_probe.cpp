// The floor for the start-up comparison: an empty Qt window with the client size of the main
// window (199 x 603), ending as soon as it has first been painted. With the argument "label" the
// window shows one line of text, which shows what the first text of a process costs on its own.
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  dayvane::bench::MarkPhase();
  QWidget window;
  window.resize(199, 603);
  if (argc > 1 && std::strcmp(argv[1], "label") == 0) {
    auto* label = new QLabel(QStringLiteral("Dayvane"), &window);
    label->move(8, 8);
  }
  dayvane::bench::MarkPhase();
  dayvane::bench::ReportFirstPaintAndExit(window);
  window.show();
  return QApplication::exec();
}
