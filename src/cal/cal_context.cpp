// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/cal_context.h"

namespace dayvane {

// Initialising a local static calls LoadTexts once, even when threads race to ask first.
const Texts& LoadedTexts() {
  static const Texts texts = [] {
    Texts loaded;
    LoadTexts(loaded);
    return loaded;
  }();
  return texts;
}

}  // namespace dayvane
