// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/help_text.h"

#include "cal/run.h"

namespace dayvane {

std::string HelpText() {
  return std::string(kUsageLine) +
         "\n"
         "\n"
         "Prints the page of a month from Dayvane's calendar, one line per weekday (Monday\n"
         "first) and one column per week, for any month from July -5877607 to December 5879202.\n"
         "\n"
         "  (no operands)           this month's page; today in reverse video on a terminal\n"
         "  MONTH YEAR              the page of MONTH (1..12) of YEAR\n"
         "  -y YEAR                 the twelve pages of YEAR, three across\n"
         "  -w                      the ISO 8601 week number under each week\n"
         "  --distance DATE DATE    the distance from the first date to the second in days,\n"
         "                          weeks, months, hours, minutes and seconds\n"
         "  --about [MONTH] YEAR    what \"About Year\" shows for YEAR while MONTH is shown\n"
         "                          (this month when left out)\n"
         "  --lang en|ru            the language (default: from LC_ALL, LC_MESSAGES, LANG)\n"
         "  --json                  the same as a JSON object\n"
         "  --help, --version       this text; the version\n"
         "\n"
         "A YEAR is read like the year box reads it, with the locale's decimal separator; a\n"
         "DATE is Y-M-D with an astronomical year (0 is 1 BC), such as 2004-3-1 or\n"
         "-5877607-07-01. An operand that starts with '-' and a digit is never an option.\n"
         "Exit status: 0 on success, 1 on a failure (its message on standard error), 2 on a\n"
         "usage error.\n";
}

// The name and version, then the licence lines that GNU programs print.
std::string VersionText() {
  return std::string("dayvane-cal ") + DAYVANE_VERSION +
         "\n"
         "Copyright (C) 2004-2026 Dayvane Team\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace dayvane
