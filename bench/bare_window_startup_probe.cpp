// SPDX-License-Identifier: GPL-3.0-or-later
// The floors for the start-up comparison: an empty Qt window with the client size of the main
// window (199 x 603), ending as soon as it has first been painted. With the argument "label" the
// window shows one line of text in the program's window font: the first text of a process reads
// the font configuration and loads a face, which any window with text pays once.
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint.h"
#include "toolkit/window_font.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  dayvane::bench::MarkPhase();
  QWidget window;
  window.resize(199, 603);
  if (argc > 1 && std::strcmp(argv[1], "label") == 0) {
    window.setFont(dayvane::WindowFont());
    auto* label = new QLabel(QStringLiteral("Dayvane"), &window);
    label->move(8, 8);
  }
  dayvane::bench::MarkPhase();
  dayvane::bench::ReportFirstPaintAndExit(window);
  window.show();
  return QApplication::exec();
}
