// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/texts.h"

namespace dayvane {

// --help: the usage line, then one line for each mode and option in the language.
std::string HelpText(Lang lang);
// --version: the program's name and version.
std::string VersionText();

}  // namespace dayvane
