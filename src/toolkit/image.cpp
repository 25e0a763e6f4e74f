#include "toolkit/image.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "toolkit/focus_frame.h"
#include "toolkit/window_font.h"

namespace dayvane {

namespace {
int DevicePixels(int logical, qreal scale) {
  return static_cast<int>(std::floor(logical * scale));
}
}  // namespace

Image::Image(QWidget* parent, EventGuard& guard, const Placement& where)
    : Control(guard, {PressFocus::Untouched, ClickSource::Release}, parent),
      width_(where.width),
      height_(where.height) {
  Place(*this, where);
  setFocusPolicy(Qt::NoFocus);
  // The picture holds the screen's own pixels, so that text is drawn at the screen's
  // resolution instead of being stretched from a picture of the logical size.
  scale_ = devicePixelRatioF();
  picture_ =
      QImage(DevicePixels(width_, scale_), DevicePixels(height_, scale_), QImage::Format_RGB32);
  picture_.fill(palette().color(QPalette::Window));
}

QRect Image::DeviceRect(int x, int y) const {
  const int left = DevicePixels(x, scale_);
  const int top = DevicePixels(y, scale_);
  return QRect(left, top, DevicePixels(x + 1, scale_) - left, DevicePixels(y + 1, scale_) - top);
}

void Image::SetPixel(int x, int y, Rgb color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const QRgb pixel = qRgb(color.red, color.green, color.blue);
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

Rgb Image::Pixel(int x, int y) const {
  const QRgb pixel = picture_.pixel(DeviceRect(x, y).topLeft());
  return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
          static_cast<std::uint8_t>(qBlue(pixel))};
}

// The text is drawn in device pixels with a font of the device's size, without antialiasing
// and with full hinting: the glyphs then stand on whole pixels with advances that match them,
// so letters are evenly spaced, and drawing the same text again over its own pixels changes
// nothing.
void Image::TextOut(int x, int y, const std::string& text) {
  QFont font = bold_ ? BoldFont() : WindowFont();
  font.setPointSizeF(font.pointSizeF() * scale_);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  QPainter painter(&picture_);
  painter.setFont(font);
  const QString line = QString::fromStdString(text);
  const QFontMetrics metrics(font);
  const QPoint at(DevicePixels(x, scale_), DevicePixels(y, scale_));
  if (!brushClear_)
    painter.fillRect(QRect(at, QSize(metrics.horizontalAdvance(line), metrics.height())),
                     Qt::white);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(QRect(at, picture_.size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   line);
  painter.end();
  PictureChanged();
}

void Image::paintEvent(QPaintEvent*) {
  repaintAsked_ = false;
  QPainter painter(this);
  painter.drawImage(QRectF(0, 0, width_, height_), picture_);
  painter.end();
  PaintFocusFrame(*this);
}

}  // namespace dayvane
