// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QImage>
#include <QWidget>

#include "toolkit/color.h"
#include "toolkit/control.h"
#include "toolkit/placement.h"

namespace dayvane {

// An image control owning a picture of its own size, held in the screen's own pixels and shown
// pixel for pixel. What is drawn on it stays until it is drawn over; text is drawn without
// antialiasing, so drawing the same text again over its own pixels changes nothing. Takes no
// focus from a press.
class Image : public Control<QWidget> {
  // A class name of its own, under which assistive technology finds the control's interface
  // before Qt's own for its base.
  Q_OBJECT

 public:
  Image(QWidget* parent, EventGuard& guard, const Placement& where);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // The drawing surface.
  void SetPixel(int x, int y, Rgb color);
  void SetBrushClear() { brushClear_ = true; }
  // Text is drawn in the bold window font.
  void SetBold() { bold_ = true; }
  // Draws the text with its top-left corner at (x, y), in the surface's font and the light
  // desktop's window-text colour (the picture's fills are fixed colours chosen for it); with a
  // clear brush the background shows through.
  void TextOut(int x, int y, const std::string& text);

  // The picture in device pixels: its logical size times the screen's scale.
  const QImage& Picture() const { return picture_; }

  void SetOnClick(Handler handler) { events_.SetOnClick(std::move(handler)); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The device pixels of the logical pixel (x, y).
  QRect DeviceRect(int x, int y) const;
  // The device column (row) where the logical column (row) `edge` begins; the picture's last
  // edge is its device width (height).
  int DeviceEdgeX(int edge) const;
  int DeviceEdgeY(int edge) const;
  void PictureChanged();

  int width_;
  int height_;
  qreal scale_ = 1;
  bool oneToOne_ = true;  // each logical pixel is one pixel of the picture (at 1x)
  QImage picture_;
  bool brushClear_ = false;
  bool bold_ = false;
  // A repaint of the whole picture was asked for and has not been painted yet. A hidden control
  // is painted whole when it is shown.
  bool repaintAsked_ = false;
};

}  // namespace dayvane
