#include "toolkit/image.h"

#include <QPainter>

#include "toolkit/focus_frame.h"
#include "toolkit/window_font.h"

namespace dayvane {

Image::Image(QWidget* parent, EventGuard& guard, const Placement& where)
    : Control(guard, {PressFocus::Untouched, ClickSource::Release}, parent),
      picture_(where.width, where.height, QImage::Format_RGB32) {
  Place(*this, where);
  setFocusPolicy(Qt::NoFocus);
  picture_.fill(palette().color(QPalette::Window));
}

void Image::SetPixel(int x, int y, Rgb color) {
  if (!picture_.valid(x, y)) return;
  picture_.setPixel(x, y, qRgb(color.red, color.green, color.blue));
  update(x, y, 1, 1);
}

Rgb Image::Pixel(int x, int y) const {
  const QRgb pixel = picture_.pixel(x, y);
  return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
          static_cast<std::uint8_t>(qBlue(pixel))};
}

void Image::TextOut(int x, int y, const std::string& text) {
  QFont font = bold_ ? BoldFont() : WindowFont();
  font.setStyleStrategy(QFont::NoAntialias);
  QPainter painter(&picture_);
  painter.setFont(font);
  const QString line = QString::fromStdString(text);
  const QFontMetrics metrics(font);
  const QRect box(x, y, metrics.horizontalAdvance(line), metrics.height());
  if (!brushClear_) painter.fillRect(box, Qt::white);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(QRect(x, y, picture_.width() - x, picture_.height() - y),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
  painter.end();
  update();
}

void Image::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
  painter.end();
  PaintFocusFrame(*this);
}

}  // namespace dayvane
