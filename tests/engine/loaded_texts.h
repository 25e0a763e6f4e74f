// SPDX-License-Identifier: GPL-3.0-or-later
// The text table in both languages, loaded as the program loads it.
#pragma once

#include "engine/texts.h"

namespace dayvane {

Texts LoadedTexts();

}  // namespace dayvane
