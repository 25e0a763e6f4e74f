// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRectF>
#include <QTransform>

class QPainter;

namespace dayvane {

// Lines of one logical pixel laid on whole device pixels. At a fractional scale a line drawn
// where it falls covers one device pixel in one place and two in the next; laid on the device's
// pixels, every line is as thick as the scale rounded, and never thinner than one pixel.
class DevicePixelGrid {
 public:
  // `area` is where the painter may draw, in its coordinates: no line goes past its edges.
  DevicePixelGrid(const QPainter& painter, const QRect& area);

  // The rectangle to fill, in the painter's coordinates, for the line along logical pixel row y
  // from x = left up to x = right, and for the line along column x from y = top up to bottom.
  QRectF HorizontalLine(int left, int right, int y) const;
  QRectF VerticalLine(int x, int top, int bottom) const;

 private:
  QTransform toDevice_;
  QTransform fromDevice_;
  int lastRight_;   // the device column just past the area
  int lastBottom_;  // the device row just past the area
};

}  // namespace dayvane
