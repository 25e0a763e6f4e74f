// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_activation.h"

#include <QtGlobal>

// From Qt 6.5 the public call is deprecated in favour of QWidget::activateWindow(), which only
// asks the platform; what the platform's report then does lives on in the private class.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QtWidgets/private/qapplication_p.h>
#else
#include <QApplication>
#endif

namespace dayvane::testing {

void WindowSystemActivates(QWidget* window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  QApplicationPrivate::setActiveWindow(window);
#else
  QApplication::setActiveWindow(window);
#endif
}

}  // namespace dayvane::testing
