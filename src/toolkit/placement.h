#pragma once

#include <QWidget>

namespace dayvane {

// Where a control stands inside its parent, and the designer name it answers to.
struct Placement {
  const char* name;
  int left;
  int top;
  int width;
  int height;
};

// Sets objectName, position and size.
void Place(QWidget& control, const Placement& where);

// The window font: a narrow sans-serif at 8 points; bold and size variants of it.
QFont WindowFont();
QFont BoldFont(int pointSize = 8);

enum class Cursor { Default, Hand };
void SetCursor(QWidget& control, Cursor cursor);

}  // namespace dayvane
