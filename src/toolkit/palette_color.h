// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QWidget>

#include "toolkit/color.h"

namespace dayvane {

// A fixed colour for one role of a widget's palette; its other roles follow the desktop.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, Rgb color);

// A face of the widget's own behind its contents, as large as the widget, in a fixed colour.
void FillFace(QWidget& widget, Rgb color);

}  // namespace dayvane
