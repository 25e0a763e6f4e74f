// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane {

// The decimal separator of both front-ends: the user's, as the process locale that the
// environment chooses (LC_ALL, LC_NUMERIC, LANG) gives it. Sets the process's numeric locale.
char DecimalSeparatorFromLocale();

// A locale's decimal point as the separator the number texts use: its one character, or '.'
// when it has none or is no ASCII character, as the year conversion reads single bytes.
char DecimalSeparatorOf(const char* localePoint);

}  // namespace dayvane
