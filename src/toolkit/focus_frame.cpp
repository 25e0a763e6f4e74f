// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/focus_frame.h"

#include <QPainter>
#include <QPen>

namespace dayvane {

void PaintFocusFrame(QPainter& painter, const QRect& box) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  painter.drawRect(box);
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawRect(box);
  painter.restore();
}

void PaintFocusFrame(QWidget& widget) {
  if (!widget.hasFocus()) return;
  QPainter painter(&widget);
  // A 1-pixel pen draws one pixel beyond the rectangle's width and height: in a widget 20 pixels
  // wide, the frame covers pixels 1 to 18, leaving one free at each side.
  PaintFocusFrame(painter, widget.rect().adjusted(1, 1, -2, -2));
}

}  // namespace dayvane
