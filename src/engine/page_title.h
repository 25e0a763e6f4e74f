// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/civil_date.h"
#include "engine/texts.h"

namespace dayvane {

// A month as its page is titled, "March 2004": the month's full name and the year in the general
// number format. The window's day grid is captioned with it and a screen reader hears it for a
// new page; dayvane-cal heads each page with it.
std::string PageTitle(const Texts& texts, Lang lang, Month month, Year year);

// The month's full name alone, as the month label and the pages of a year are headed; nothing for
// a number that is no month.
std::string MonthTitle(const Texts& texts, Lang lang, Month month);

}  // namespace dayvane
