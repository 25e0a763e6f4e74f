// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dayvane {

// A text as assistive technology is to read it: whole. The accessibility bus ends a text at its
// first NUL, so that "20", NUL, " 04" would read as "20", a valid year; a NUL reads as the symbol
// for null, U+2400 "␀", as the failure box shows a mark in its place. Every character keeps its
// place, so offsets into the text stay right.
QString WholeForTheBus(QString text);

}  // namespace dayvane
