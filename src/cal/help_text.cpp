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
         "                          (not when TERM is dumb or NO_COLOR is set)\n"
         "  MONTH YEAR              the page of MONTH of YEAR\n"
         "  YEAR, -y YEAR           the twelve pages of YEAR, three across\n"
         "  -3                      the month before, the month and the month after\n"
         "  -A N, -B N              N months more after, before the month (0 to 1200)\n"
         "  -w                      the ISO 8601 week number under each week\n"
         "  --distance DATE DATE    the distance from the first date to the second in days,\n"
         "                          weeks, months, hours, minutes and seconds\n"
         "  --about [MONTH] YEAR    what \"About Year\" shows for YEAR while MONTH is shown\n"
         "                          (this month when left out)\n"
         "  --same YEAR             the nearest years before and after with the same calendar\n"
         "  -n N                    with --same, the N nearest on each side (1 to 1000)\n"
         "  --lang en|ru            the language (default: from LC_ALL, LC_MESSAGES, LANG)\n"
         "  --json                  the same as a JSON object, numbers at full double precision\n"
         "  -h, --help, --version   this text; the version (nothing else with them)\n"
         "\n"
         "A MONTH is 1 to 12 or its name in English or Russian, in full or its first three\n"
         "letters, in any case (sep, September, сен, Сентябрь). A YEAR is read like the year box\n"
         "reads it, with the locale's decimal separator. A DATE is Y-M-D with an astronomical\n"
         "year (0 is 1 BC), such as 2004-3-1 or -5877607-07-01, or today. Short options combine\n"
         "(-wy 2026, -3w). An operand that starts with '-' and a digit is never an option, but\n"
         "-3 is: the year -3 is written -03 or after --.\n"
         "Exit status: 0 on success, 1 on a failure or a write error (its message on standard\n"
         "error), 2 on a usage error (its reason and the usage line).\n";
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
