// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/panel.h"

#include "toolkit/focus_frame.h"
#include "toolkit/palette_color.h"
#include "toolkit/window_font.h"

namespace dayvane {

Panel::Panel(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& caption,
             QAccessible::Role role)
    : Control(guard, {PressFocus::kUntouched, ClickSource::kRelease}, parent),
      caption_(new QLabel(this)) {
  // Qt would read a frame as a window of its own.
  events_.ReadsAs(role);
  Place(*this, where);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
  caption_->setGeometry(0, 0, where.width, where.height);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  caption_->setFont(WindowFont());
  caption_->setTextFormat(Qt::PlainText);
  SetCaption(caption);
}

void Panel::SetCaption(const std::string& caption) {
  caption_->setText(QString::fromStdString(caption));
  SetAccessibleName(caption);
}

// The focus frame goes over the face; the caption is drawn over both.
void Panel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  PaintFocusFrame(*this);
}

void Panel::SetBold() {
  caption_->setFont(BoldFont());
}

void Panel::SetTextColor(Rgb color) {
  SetPaletteColor(*caption_, QPalette::WindowText, color);
}

void Panel::SetFace(Rgb color) {
  FillFace(*this, color);
}

}  // namespace dayvane
