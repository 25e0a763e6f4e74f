// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QWidget>

#include "toolkit/control.h"

namespace dayvane {

struct FormLayout {
  const char* name;
  std::string caption;  // the window title, never changed by the language
  int left;
  int top;
  // The client area: the outer size less a classic frame of 4-pixel borders and a 19-pixel
  // title bar.
  int clientWidth;
  int clientHeight;
};

inline constexpr int kFrameBorder = 4;
inline constexpr int kTitleBar = 19;
constexpr int ClientWidth(int outerWidth) {
  return outerWidth - 2 * kFrameBorder;
}
constexpr int ClientHeight(int outerHeight) {
  return outerHeight - 2 * kFrameBorder - kTitleBar;
}

// A top-level window. The main window's close ends the program; a secondary window's close only
// hides it. Windows are shown and hidden without modality.
class Form : public Control<QWidget> {
 public:
  enum class Role { kMain, kSecondary };

  // A window with an owner is a window of its own that the window manager or compositor keeps
  // above its owner and groups with it (its transient parent); the owner, its Qt parent, deletes
  // it with itself. The window takes the window font, which its controls inherit.
  Form(EventGuard& guard, const FormLayout& layout, Role role, QWidget* owner = nullptr);

  std::string Caption() const { return windowTitle().toStdString(); }

  // Runs when the window becomes the program's active window coming from another of its
  // windows; a return from another program does not count.
  void SetOnActivate(Handler handler) { onActivate_ = std::move(handler); }
  // Runs on the copy key (Ctrl+C) when no control of the window took it.
  void SetOnCopy(Handler handler) { onCopy_ = std::move(handler); }
  // Escape hides the window.
  void SetHidesOnEscape() { hidesOnEscape_ = true; }

  // Makes a hidden window visible, in the state that its activation gives, and asks for its
  // activation; a window already visible stays where it is, not raised.
  void ShowWindow();
  void HideWindow() { hide(); }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Role role_;
  Handler onActivate_;
  Handler onCopy_;
  bool hidesOnEscape_ = false;
};

}  // namespace dayvane
