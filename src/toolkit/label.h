#pragma once

#include <string>

#include <QLabel>

#include "toolkit/control.h"
#include "toolkit/placement.h"

namespace dayvane {

// A caption that sizes itself to its text, shown as plain text character for character.
class Label : public Control<QLabel> {
 public:
  Label(QWidget* parent, EventGuard& guard, const Placement& where, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption);
  void SetBold();
  void SetWhiteText();
};

}  // namespace dayvane
