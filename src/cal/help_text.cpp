// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal/help_text.h"

#include "cal/run.h"

namespace dayvane {

namespace {

// Holds the help page in two languages and builds the texts for --help and --version. HelpText
// puts the usage line in front of one of the two constants, so neither contains that line, and the
// two line breaks that open each constant come straight after it. VersionText takes no language.
// The pages are plain literals that nothing ties to the parser: the 0 to 1200 of -A and -B repeats
// kMostNeighbourMonths, the 1 to 1000 of -n repeats kMostSameYears, and the operands of each mode
// repeat the shapes in CheckShape, so a change there has to be made here by hand.
constexpr const char* kEnglishHelp =
    "\n"
    "\n"
    "Prints the page of a month from Dayvane's calendar, one line per weekday (Monday\n"
    "first) and one column per week, for any month from July -5877607 to December 5879202.\n"
    "\n"
    "  (no operands)           this month's page; today in reverse video on a terminal\n"
    "                          (not when TERM is dumb or NO_COLOR is set)\n"
    "  MONTH [YEAR]            the page of MONTH of YEAR; a month named alone (feb) is of\n"
    "                          this year\n"
    "  YEAR, -y [YEAR]         the twelve pages of YEAR (this year for -y alone), three\n"
    "                          across\n"
    "  -3                      the month before, the month and the month after\n"
    "  -A N, -B N              N months more after, before the month (0 to 1200)\n"
    "  -w                      the ISO 8601 week number under each week\n"
    "  --distance DATE DATE    the distance from the first date to the second in days,\n"
    "                          weeks, months, hours, minutes and seconds\n"
    "  --add DATE STEP...      DATE moved by each STEP in turn, and its weekday: a STEP is\n"
    "                          +N or -N days (d), weeks (w), months (m) or years (y), as\n"
    "                          in +1m -3d; a day past the end of the month that a month or\n"
    "                          year step lands in becomes that month's last day, so\n"
    "                          2004-01-31 +1m is 2004-02-29 and 2004-02-29 +1y 2005-02-28\n"
    "  --span DATE DATE        years, months and days from the first date to the second\n"
    "                          (the first date plus the years and months, under that\n"
    "                          rule, plus the days is the second), and the days in all\n"
    "  --workdays DATE DATE    the days Monday to Friday from the earlier date up to the\n"
    "                          later one, negative when the second date comes first\n"
    "  --inclusive             with --span and --workdays: count the later date too\n"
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
    "year (0 is 1 BC), such as 2004-3-1 or -5877607-07-01, or today; --add, --span and\n"
    "--workdays take every date from -5877607-07-01 to 5879202-12-31 and count in 64 bits.\n"
    "Short options combine (-wy 2026, -3w). An operand that starts with '-' and a digit is\n"
    "never an option, but -3 is: the year -3 is written -03 or after --; with --add, -3w\n"
    "is a step.\n"
    "Exit status: 0 on success, 1 on a failure or a write error (its message on standard\n"
    "error), 2 on a usage error (its reason and the usage line).\n";

// Describes the same options in the same order as the English page, so an option added to one
// belongs in the other too. DATE, STEP, MONTH and YEAR stay in Latin letters, as CheckShape writes
// them in the shapes it passes to its messages. The descriptions start in the same column as in
// English; in UTF-8 a Cyrillic letter takes two bytes, so line up and wrap these lines by the
// characters shown, not by their length in bytes.
constexpr const char* kRussianHelp =
    "\n"
    "\n"
    "Печатает страницу месяца из календаря Dayvane: строка на день недели (первый —\n"
    "понедельник) и столбец на неделю, для любого месяца от июля -5877607\n"
    "до декабря 5879202.\n"
    "\n"
    "  (без операндов)         страница этого месяца; сегодня — инверсией\n"
    "                          на терминале (кроме TERM=dumb и заданной NO_COLOR)\n"
    "  MONTH [YEAR]            страница месяца MONTH года YEAR; месяц, названный\n"
    "                          один (feb), — этого года\n"
    "  YEAR, -y [YEAR]         двенадцать страниц года YEAR (для одного -y — этого\n"
    "                          года), по три в ряд\n"
    "  -3                      предыдущий месяц, этот месяц и следующий\n"
    "  -A N, -B N              ещё N месяцев после месяца, до него (от 0 до 1200)\n"
    "  -w                      номер недели по ISO 8601 под каждой неделей\n"
    "  --distance DATE DATE    расстояние от первой даты до второй в днях, неделях,\n"
    "                          месяцах, часах, минутах и секундах\n"
    "  --add DATE STEP...      дата DATE, сдвинутая на каждый шаг STEP по очереди, и её\n"
    "                          день недели: шаг — +N или -N дней (d), недель (w),\n"
    "                          месяцев (m) или лет (y), например +1m -3d; день за концом\n"
    "                          месяца, куда попал шаг в месяцах или годах, становится\n"
    "                          последним днём этого месяца: 2004-01-31 +1m — это\n"
    "                          2004-02-29, а 2004-02-29 +1y — 2005-02-28\n"
    "  --span DATE DATE        годы, месяцы и дни от первой даты до второй (первая дата\n"
    "                          плюс годы и месяцы по тому же правилу плюс дни — это\n"
    "                          вторая) и всего дней\n"
    "  --workdays DATE DATE    дни с понедельника по пятницу от ранней даты до поздней,\n"
    "                          не считая её; со знаком минус, если вторая дата раньше\n"
    "  --inclusive             с --span и --workdays: считать и позднюю дату\n"
    "  --about [MONTH] YEAR    что показывает \"Об этом годе\" для года YEAR\n"
    "                          при месяце MONTH (без него — при этом месяце)\n"
    "  --same YEAR             ближайшие годы до и после YEAR с тем же календарём\n"
    "  -n N                    с --same: N ближайших с каждой стороны (от 1 до 1000)\n"
    "  --lang en|ru            язык (по умолчанию — из LC_ALL, LC_MESSAGES, LANG)\n"
    "  --json                  то же в виде объекта JSON, числа — с полной\n"
    "                          точностью double\n"
    "  -h, --help, --version   этот текст; версия (ничего больше рядом с ними)\n"
    "\n"
    "MONTH — число от 1 до 12 или название месяца по-английски или по-русски,\n"
    "полностью или первые три буквы, в любом регистре (sep, September, сен,\n"
    "Сентябрь). YEAR читается так же, как поле года, с десятичным разделителем\n"
    "локали. DATE — Г-М-Д с астрономическим годом (0 — это 1 год до н. э.),\n"
    "например 2004-3-1 или -5877607-07-01, или today; --add, --span и --workdays\n"
    "принимают любую дату от -5877607-07-01 до 5879202-12-31 и считают в 64 битах.\n"
    "Короткие параметры объединяются (-wy 2026, -3w). Операнд, начинающийся с '-'\n"
    "и цифры, никогда не параметр, кроме -3: год -3 пишется -03 или после --;\n"
    "с --add -3w — это шаг.\n"
    "Код выхода: 0 при успехе, 1 при сбое или ошибке записи (сообщение —\n"
    "в стандартный поток ошибок), 2 при ошибке в командной строке (причина\n"
    "и строка использования).\n";

}  // namespace

// The result ends with a line break, as both constants do. Parse accepts --help or -h only as the
// sole argument, so --lang=ru --help is a usage error and a request for help carries no language
// of its own; the caller has to settle `lang` some other way before coming here.
std::string HelpText(Lang lang) {
  // The parentheses are needed: + binds tighter than == and ?:, so without them the usage line
  // would be joined to `lang` before the comparison. Any language other than kRussian gets the
  // English page, so a third Lang value would show English help until it has a branch here, even
  // if UsageLine knew it.
  return UsageLine(lang) + (lang == kRussian ? kRussianHelp : kEnglishHelp);
}

// The name and version, then the licence lines that GNU programs print.
std::string VersionText() {
  // Starting from a std::string makes each + join text, evaluated from left to right; two bare
  // literals cannot be added. The literals after the years have no + between them because the
  // compiler joins neighbouring literals into one. The version ends the first line, where scripts
  // that read the --version output of GNU programs look for it, so extra words belong on later
  // lines. The text is English whatever language is chosen.
  return std::string("dayvane-cal ") + DAYVANE_VERSION + "\nCopyright (C) " +
         DAYVANE_COPYRIGHT_YEARS +
         " Dayvane Team\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace dayvane
