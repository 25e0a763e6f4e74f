// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

#include "toolkit/handler.h"

namespace dayvane {

// Left for anything but the right and middle buttons.
MouseButton MouseButtonFromQt(Qt::MouseButton button);

}  // namespace dayvane
