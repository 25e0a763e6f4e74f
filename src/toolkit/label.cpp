// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include "toolkit/palette_color.h"
#include "toolkit/window_font.h"

namespace dayvane {

// Keeps a label as large as its text: a change of caption or font ends in adjustSize, so the
// placed width and height give way to the text's own.
Label::Label(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& caption)
    : Control(guard, {PressFocus::kUntouched, ClickSource::kNone}, parent) {
  Place(*this, where);
  setFont(WindowFont());
  setTextFormat(Qt::PlainText);
  // Comes after the font and format, since the size is worked out from both.
  SetCaption(caption);
}

void Label::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  adjustSize();
}

void Label::SetBold() {
  setFont(BoldFont());
  adjustSize();
}

void Label::SetTextColor(Rgb color) {
  SetPaletteColor(*this, QPalette::WindowText, color);
}

void Label::SetFace(Rgb color) {
  FillFace(*this, color);
}

}  // namespace dayvane
