// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window_font.h"

namespace dayvane {

// A sans-serif face with the narrow metrics the layout was drawn for; the platform's own
// sans-serif stands in where it is missing.
QFont WindowFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(kWindowFontPointSize);
  return font;
}

QFont BoldFont(int pointSize) {
  QFont font = WindowFont();
  font.setPointSize(pointSize);
  font.setBold(true);
  return font;
}

}  // namespace dayvane
