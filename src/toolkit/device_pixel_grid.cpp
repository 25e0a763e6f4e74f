// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/device_pixel_grid.h"

#include <algorithm>

#include <QPainter>

#include "toolkit/pixel_rounding.h"

namespace dayvane {

namespace {
int Thickness(qreal scale) {
  return std::max(1, RoundHalfUp(scale));
}
}  // namespace

DevicePixelGrid::DevicePixelGrid(const QPainter& painter)
    : toDevice_(painter.deviceTransform()), fromDevice_(toDevice_.inverted()) {}

QRectF DevicePixelGrid::HorizontalLine(int left, int right, int y) const {
  const QRectF onDevice = toDevice_.mapRect(QRectF(left, y, right - left, 1));
  const int from = RoundHalfUp(onDevice.left());
  const int to = RoundHalfUp(onDevice.right());
  const int thickness = Thickness(toDevice_.m22());
  const int top = RoundHalfUp(onDevice.bottom()) - thickness;
  return fromDevice_.mapRect(QRectF(from, top, to - from, thickness));
}

QRectF DevicePixelGrid::VerticalLine(int x, int top, int bottom) const {
  const QRectF onDevice = toDevice_.mapRect(QRectF(x, top, 1, bottom - top));
  const int from = RoundHalfUp(onDevice.top());
  const int to = RoundHalfUp(onDevice.bottom());
  const int thickness = Thickness(toDevice_.m11());
  const int left = RoundHalfUp(onDevice.right()) - thickness;
  return fromDevice_.mapRect(QRectF(left, from, thickness, to - from));
}

}  // namespace dayvane
