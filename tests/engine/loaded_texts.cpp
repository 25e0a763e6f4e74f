// SPDX-License-Identifier: GPL-3.0-or-later
#include "loaded_texts.h"

namespace dayvane {

Texts LoadedTexts() {
  Texts texts;
  LoadTexts(texts);
  return texts;
}

}  // namespace dayvane
