// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/device_pixel_grid.h"

#include <algorithm>

#include <QPainter>

#include "toolkit/pixel_rounding.h"

namespace dayvane {

namespace {
// Far less than a pixel, more than the rounding error of a transformed edge.
constexpr double kEdgeTolerance = 1e-6;

int Thickness(qreal scale) {
  return std::max(1, RoundHalfUp(scale));
}

// Where a line ends across its length, on the device: at its own far edge rounded, but within
// the area when the line begins inside it. A line that begins past the area stays where it falls,
// outside, as the clip leaves it out anyway.
int FarEdge(qreal nearEdge, qreal farEdge, int areaEnd) {
  const int rounded = RoundHalfUp(farEdge);
  return nearEdge < areaEnd ? std::min(rounded, areaEnd) : rounded;
}
}  // namespace

DevicePixelGrid::DevicePixelGrid(const QPainter& painter, const QRect& area)
    : toDevice_(painter.deviceTransform()), fromDevice_(toDevice_.inverted()) {
  // The last whole device pixels of the area: a clip at a fractional edge may leave out the
  // pixel that the edge cuts, and a line there would lose part of its thickness.
  const QRectF onDevice = toDevice_.mapRect(QRectF(area));
  lastRight_ = FloorToInt(onDevice.right() + kEdgeTolerance);
  lastBottom_ = FloorToInt(onDevice.bottom() + kEdgeTolerance);
}

QRectF DevicePixelGrid::HorizontalLine(int left, int right, int y) const {
  const QRectF onDevice = toDevice_.mapRect(QRectF(left, y, right - left, 1));
  const int from = RoundHalfUp(onDevice.left());
  const int to = RoundHalfUp(onDevice.right());
  const int thickness = Thickness(toDevice_.m22());
  const int top = FarEdge(onDevice.top(), onDevice.bottom(), lastBottom_) - thickness;
  return fromDevice_.mapRect(QRectF(from, top, to - from, thickness));
}

QRectF DevicePixelGrid::VerticalLine(int x, int top, int bottom) const {
  const QRectF onDevice = toDevice_.mapRect(QRectF(x, top, 1, bottom - top));
  const int from = RoundHalfUp(onDevice.top());
  const int to = RoundHalfUp(onDevice.bottom());
  const int thickness = Thickness(toDevice_.m11());
  const int left = FarEdge(onDevice.left(), onDevice.right(), lastRight_) - thickness;
  return fromDevice_.mapRect(QRectF(left, from, thickness, to - from));
}

}  // namespace dayvane
