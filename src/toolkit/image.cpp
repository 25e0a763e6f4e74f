// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include <algorithm>

#include <QPainter>

#include "toolkit/color.h"
#include "toolkit/focus_frame.h"
#include "toolkit/picture_text.h"
#include "toolkit/pixel_rounding.h"
#include "toolkit/window_font.h"

namespace dayvane {

namespace {
// The device pixels that a control of `logical` pixels from `origin` covers in its window:
// those whose middle lies inside it, as Qt fills a rectangle at a fractional scale.
int DeviceSpan(qreal origin, int logical, qreal scale) {
  return RoundHalfUp((origin + logical) * scale) - RoundHalfUp(origin * scale);
}

// Logical edges are counted from the nearer side of the picture, so that its first and last
// pixels (a frame) are equally wide at any scale.
int DeviceEdge(int edge, int logical, int device, qreal scale) {
  if (2 * edge <= logical) return RoundHalfUp(edge * scale);
  return device - RoundHalfUp((logical - edge) * scale);
}
}  // namespace

Image::Image(QWidget* parent, EventGuard& guard, const Placement& where)
    : Control(guard, {PressFocus::kUntouched, ClickSource::kRelease}, parent),
      width_(where.width),
      height_(where.height) {
  Place(*this, where);
  setFocusPolicy(Qt::NoFocus);
  // The picture holds the device pixels that the control covers in its window, so that text is
  // drawn at the screen's resolution and the picture is shown without being stretched.
  scale_ = devicePixelRatioF();
  const QPoint origin = mapTo(window(), QPoint());
  picture_ = QImage(DeviceSpan(origin.x(), width_, scale_), DeviceSpan(origin.y(), height_, scale_),
                    QImage::Format_RGB32);
  picture_.fill(palette().color(QPalette::Window));
  // At 1x a logical pixel is one pixel of the picture, and the flags and the status line are
  // drawn pixel by pixel at start-up: thousands of pixels that need no edges worked out.
  oneToOne_ = scale_ == 1 && picture_.width() == width_ && picture_.height() == height_;
}

int Image::DeviceEdgeX(int edge) const {
  return DeviceEdge(edge, width_, picture_.width(), scale_);
}

int Image::DeviceEdgeY(int edge) const {
  return DeviceEdge(edge, height_, picture_.height(), scale_);
}

QRect Image::DeviceRect(int x, int y) const {
  const int left = DeviceEdgeX(x);
  const int top = DeviceEdgeY(y);
  return QRect(left, top, DeviceEdgeX(x + 1) - left, DeviceEdgeY(y + 1) - top);
}

void Image::SetPixel(int x, int y, Rgb color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const QRgb pixel = qRgb(color.red, color.green, color.blue);
  if (oneToOne_) {
    reinterpret_cast<QRgb*>(picture_.scanLine(y))[x] = pixel;
    PictureChanged();
    return;
  }
  const QRect device = DeviceRect(x, y);
  // Written straight into the rows: the flags and the status line are drawn pixel by pixel at
  // start-up, thousands of pixels.
  for (int dy = device.top(); dy <= device.bottom(); ++dy) {
    QRgb* const row = reinterpret_cast<QRgb*>(picture_.scanLine(dy));
    std::fill(row + device.left(), row + device.right() + 1, pixel);
  }
  PictureChanged();
}

// The whole picture is shown again once for any number of changes before the next paint: a
// picture drawn pixel by pixel would otherwise ask for as many repaints as it has pixels.
void Image::PictureChanged() {
  if (repaintAsked_) return;
  repaintAsked_ = true;
  update();
}

void Image::TextOut(int x, int y, const std::string& text) {
  const QColor ink(kLightWindowText.red, kLightWindowText.green, kLightWindowText.blue);
  DrawPictureText(picture_, scale_, QPoint(x, y), QString::fromStdString(text),
                  bold_ ? BoldFont() : WindowFont(), ink,
                  brushClear_ ? std::nullopt : std::optional<QColor>(Qt::white));
  PictureChanged();
}

// The picture goes pixel for pixel onto the device pixels that the control covers; where the
// control is painted elsewhere (a grab of the control alone), it is fitted to the control.
void Image::paintEvent(QPaintEvent*) {
  repaintAsked_ = false;
  QPainter painter(this);
  const QTransform toDevice = painter.deviceTransform();
  const QRectF shown = toDevice.mapRect(QRectF(0, 0, width_, height_));
  const QRect covered(QPoint(RoundHalfUp(shown.left()), RoundHalfUp(shown.top())),
                      QPoint(RoundHalfUp(shown.right()) - 1, RoundHalfUp(shown.bottom()) - 1));
  QRectF target(0, 0, width_, height_);
  if (toDevice.type() <= QTransform::TxScale && covered.size() == picture_.size())
    target = toDevice.inverted().mapRect(QRectF(covered));
  painter.drawImage(target, picture_);
  painter.end();
  PaintFocusFrame(*this);
}

}  // namespace dayvane
