// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button.h"

#include "toolkit/palette_color.h"
#include "toolkit/window_font.h"

namespace dayvane {

Button::Button(QWidget* parent, EventGuard& guard, const Placement& where,
               const std::string& caption)
    : Control(guard, {PressFocus::kTakeFirstOnLeftPress, ClickSource::kQtControl}, parent) {
  Place(*this, where);
  setFont(WindowFont());
  // The focus is taken by the press itself, so that a failed exit can abandon the click.
  setFocusPolicy(Qt::TabFocus);
  setAutoDefault(false);
  SetCaption(caption);
  // A mouse or key press has given the button the focus before it clicks; a screen reader's
  // Press clicks without one, and takes the focus here as a press would.
  connect(this, &QPushButton::clicked, this, [this] { events_.ClickAsPress(); });
}

void Button::SetBold(int pointSize) {
  setFont(BoldFont(pointSize));
}

void Button::SetTextColor(Rgb color) {
  SetPaletteColor(*this, QPalette::ButtonText, color);
}

void Button::SetFace(Rgb color) {
  SetPaletteColor(*this, QPalette::Button, color);
}

}  // namespace dayvane
