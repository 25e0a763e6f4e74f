// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/civil_date.h"
#include "engine/texts.h"

namespace dayvane {

// The language the locale variables ask for: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty decides; a value starting with "ru" gives Russian, anything else English.
// A null pointer stands for a variable that is not set.
Lang LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The same, read from this process's environment.
Lang LanguageFromEnvironment();

// Today's date from the local clock.
CivilDate LocalToday();

// Whether standard output is a terminal.
bool OutputIsTerminal();

// Whether a terminal may show today in reverse video: not when TERM is "dumb", nor when NO_COLOR
// is set to anything but the empty text. A null pointer stands for a variable that is not set.
bool ReverseVideoAllowed(const char* term, const char* noColor);

}  // namespace dayvane
