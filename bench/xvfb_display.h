// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>

namespace dayvane::bench {

// A private X server (Xvfb) on a display number that the server picks itself among the free
// ones; it ends with this object, and with this process if that ends first.
class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // ":N" once the server accepts clients; empty when it could not be started.
  const std::string& Name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};

}  // namespace dayvane::bench
