#include "toolkit/placement.h"

namespace dayvane {

void Place(QWidget& control, const Placement& where) {
  control.setObjectName(QString::fromLatin1(where.name));
  control.setGeometry(where.left, where.top, where.width, where.height);
}

// A sans-serif face with the narrow metrics the layout was drawn for; the platform's own
// sans-serif stands in where it is missing.
QFont WindowFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

QFont BoldFont(int pointSize) {
  QFont font = WindowFont();
  font.setPointSize(pointSize);
  font.setBold(true);
  return font;
}

void SetCursor(QWidget& control, Cursor cursor) {
  if (cursor == Cursor::Hand) control.setCursor(Qt::PointingHandCursor);
}

}  // namespace dayvane
