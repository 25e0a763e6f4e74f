#pragma once

#include <QWidget>

namespace dayvane::bench {

// Once the window has painted for the first time and every control in it has been painted too,
// writes the moment (nanoseconds of CLOCK_MONOTONIC, one line on standard output) and ends the
// process at once. Set up before the window is shown.
void ReportFirstPaintAndExit(QWidget& window);

}  // namespace dayvane::bench
