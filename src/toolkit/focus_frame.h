// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace dayvane {

// Paints a focus frame just inside the edge of a widget that has the keyboard focus, over what
// the widget has painted: a black line with a white dotted line on it, seen on any colour.
// Nothing is drawn into a picture the widget keeps.
void PaintFocusFrame(QWidget& widget);
void PaintFocusFrame(QPainter& painter, const QRect& box);

}  // namespace dayvane
