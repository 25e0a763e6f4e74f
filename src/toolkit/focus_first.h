#pragma once

#include <QWidget>

#include "toolkit/event_guard.h"
#include "toolkit/handler.h"

namespace dayvane {

// Gives the control the focus, as a press on it does before anything else. Returns false when
// the control that lost the focus failed on its exit: the press is then abandoned too.
bool TakeFocusForPress(QWidget& control, const EventGuard& guard);

// Left for anything but the right and middle buttons.
MouseButton MouseButtonFromQt(Qt::MouseButton button);

}  // namespace dayvane
