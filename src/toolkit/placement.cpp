#include "toolkit/placement.h"

namespace dayvane {

void Place(QWidget& control, const Placement& where) {
  control.setObjectName(QString::fromLatin1(where.name));
  control.setGeometry(where.left, where.top, where.width, where.height);
}

QFont WindowFont() {
  QFont font(QStringLiteral("Sans Serif"));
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
