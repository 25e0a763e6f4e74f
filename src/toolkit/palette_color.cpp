// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/palette_color.h"

#include <QColor>

namespace dayvane {

// Recolours one role in a copy of the widget's palette and hands the copy back, as Qt's palette()
// is read-only.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, Rgb color) {
  QPalette colours = widget.palette();
  colours.setColor(role, QColor(color.red, color.green, color.blue));
  widget.setPalette(colours);
}

void FillFace(QWidget& widget, Rgb color) {
  SetPaletteColor(widget, QPalette::Window, color);
  // A child widget leaves its Window colour unpainted without this.
  widget.setAutoFillBackground(true);
}

}  // namespace dayvane
