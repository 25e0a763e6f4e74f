// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace dayvane::bench {

// Notes the moment one phase of the start-up has ended (the application made, the windows made);
// the moments are reported with the first paint.
void MarkPhase();

// Once the window has painted for the first time and every control in it has been painted too,
// writes one line on standard output and ends the process at once. The line holds, separated by
// blanks, the moments of the phases and of that paint (nanoseconds of CLOCK_MONOTONIC), then the
// processor time the process has spent so far (user and system, nanoseconds) and its peak
// resident memory so far (KiB). Set up before the window is shown.
void ReportFirstPaintAndExit(QWidget& window);

}  // namespace dayvane::bench
