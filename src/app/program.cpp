// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <QApplication>
#include <QFont>

#include "engine/failure.h"
#include "toolkit/window_font.h"

namespace dayvane {

namespace {
// The window font stands in as the application's font while the main window is made. Each
// window takes the window font itself (Form), but a year box lays out its text once in the
// application's font before it takes its own, and that layout alone would load the platform's
// default face, which no window shows: some 200 KB more at the first paint. Nothing is shown
// yet, and every control sets its own font, so giving the platform's font back changes none of
// them. The small windows are made while the main window is up, under the platform's font.
class WindowFontWhileMaking {
 public:
  WindowFontWhileMaking() : platformFont_(QApplication::font()) {
    QApplication::setFont(WindowFont());
  }
  ~WindowFontWhileMaking() { QApplication::setFont(platformFont_); }
  WindowFontWhileMaking(const WindowFontWhileMaking&) = delete;
  WindowFontWhileMaking& operator=(const WindowFontWhileMaking&) = delete;

 private:
  const QFont platformFont_;
};
}  // namespace

Program::Program(const Seams& seams) : guard_(seams.errors, FailureMessage) {
  const WindowFontWhileMaking windowFont;
  form1_ = std::make_unique<TForm1>(guard_, seams.clock, seams.decimalSeparator);
  form1_->SetInformationWindow([this]() -> TForm2& { return Form2(); });
  form1_->SetKeypadWindow([this]() -> TForm5& { return Form5(); });
}

// Made with the main window as their parent, which deletes them with itself.
TForm2& Program::Form2() {
  if (form2_ == nullptr) form2_ = new TForm2(guard_, *form1_);
  return *form2_;
}

TForm5& Program::Form5() {
  if (form5_ == nullptr) form5_ = new TForm5(guard_, *form1_);
  return *form5_;
}

Program::~Program() = default;

}  // namespace dayvane
