// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace dayvane {

// --help: the usage line and one line for each mode and option.
std::string HelpText();
// --version: the program's name and version.
std::string VersionText();

}  // namespace dayvane
