// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessible_text.h"

namespace dayvane {

QString WholeForTheBus(QString text) {
  return text.replace(QChar(u'\0'), QChar(u'\u2400'));
}

}  // namespace dayvane
