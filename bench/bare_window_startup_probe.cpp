// The floor for the start-up comparison: an empty Qt window with the client size of the main
// window (199 x 603), ending as soon as it has first been painted.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(199, 603);
  dayvane::bench::ReportFirstPaintAndExit(window);
  window.show();
  return QApplication::exec();
}
