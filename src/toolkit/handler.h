// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace dayvane {

using Handler = std::function<void()>;

enum class MouseButton { kLeft, kRight, kMiddle };

// A press at a pixel position of a control's client area.
using MouseDownHandler = std::function<void(MouseButton button, int x, int y)>;

}  // namespace dayvane
