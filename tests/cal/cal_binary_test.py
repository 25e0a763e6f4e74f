#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""dayvane-cal as a process: its pages, distances and year information, in both languages and as
JSON, and every failure and usage error with its exit status.

usage: cal_binary_test.py DAYVANE_CAL LOCALE_DIR VERSION HELD_CLOCK
LOCALE_DIR holds ru_RU.UTF-8, a locale with a decimal comma, for LOCPATH; VERSION is the build's;
HELD_CLOCK is the command that runs the program with its clock held at one moment, which the
tests of "today" take as theirs.
"""
import datetime
from fractions import Fraction
import json
import os
import pty
import subprocess
import sys
import unittest

CAL = None
LOCALE_DIR = None
VERSION = None
HELD_CLOCK = None
MOMENT = None  # the held clock's moment, a datetime.datetime

SYNOPSIS = ("dayvane-cal [-w3] [-A N] [-B N] [--lang en|ru] [--json] [[MONTH] [YEAR] | -y [YEAR] | "
            "--distance DATE DATE | --add DATE STEP... | --span DATE DATE [--inclusive] | "
            "--workdays DATE DATE [--inclusive] | --about [MONTH] YEAR | --same YEAR [-n N] | -h | "
            "--help | --version]\n")
USAGE = "usage: " + SYNOPSIS
USAGE_RU = "использование: " + SYNOPSIS
PREFIX = "dayvane-cal: "


def environment(**variables):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG", "LANGUAGE")}
    env["LOCPATH"] = LOCALE_DIR
    env.update(variables)
    return env


def run(*arguments, held=False, **variables):
    """The program's status, output and errors; with held, its clock held at MOMENT."""
    if not variables:
        variables = {"LANG": "C.UTF-8"}
    command = [HELD_CLOCK, CAL] if held else [CAL]
    done = subprocess.run([*command, *arguments], capture_output=True,
                          env=environment(**variables), timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def lines(*rows):
    return "".join(row + "\n" for row in rows)


# Exact pages. Years 2004, 0, -1 and 1752 (no calendar switch: September 1752 has all its days),
# and both ends of the range.
PAGES = [
    ("March 2004", ["3", "2004"], {}, lines(
        "     March 2004",
        "MO  1  8 15 22 29",
        "TU  2  9 16 23 30",
        "WE  3 10 17 24 31",
        "TH  4 11 18 25",
        "FR  5 12 19 26",
        "SA  6 13 20 27",
        "SU  7 14 21 28")),
    ("March 2004 in Russian", ["--lang", "ru", "3", "2004"], {}, lines(
        "     Март 2004",
        "ПН  1  8 15 22 29",
        "ВТ  2  9 16 23 30",
        "СР  3 10 17 24 31",
        "ЧТ  4 11 18 25",
        "ПТ  5 12 19 26",
        "СБ  6 13 20 27",
        "ВС  7 14 21 28")),
    ("January of year 0 with week numbers", ["-w", "1", "0"], {}, lines(
        "     January 0",
        "MO     3 10 17 24 31",
        "TU     4 11 18 25",
        "WE     5 12 19 26",
        "TH     6 13 20 27",
        "FR     7 14 21 28",
        "SA  1  8 15 22 29",
        "SU  2  9 16 23 30",
        "   52  1  2  3  4  5")),
    ("December of year -1", ["12", "-1"], {}, lines(
        "    December -1",
        "MO     6 13 20 27",
        "TU     7 14 21 28",
        "WE  1  8 15 22 29",
        "TH  2  9 16 23 30",
        "FR  3 10 17 24 31",
        "SA  4 11 18 25",
        "SU  5 12 19 26")),
    ("September 1752 has every day", ["9", "1752"], {}, lines(
        "   September 1752",
        "MO     4 11 18 25",
        "TU     5 12 19 26",
        "WE     6 13 20 27",
        "TH     7 14 21 28",
        "FR  1  8 15 22 29",
        "SA  2  9 16 23 30",
        "SU  3 10 17 24")),
    ("the first page of the range, negative year without --", ["7", "-5877607"], {}, lines(
        "   July -5877607",
        "MO     5 12 19 26",
        "TU     6 13 20 27",
        "WE     7 14 21 28",
        "TH  1  8 15 22 29",
        "FR  2  9 16 23 30",
        "SA  3 10 17 24 31",
        "SU  4 11 18 25")),
    ("the first page of the range in Russian", ["7", "-5877607"], {"LANG": "ru_RU.UTF-8"}, lines(
        "   Июль -5877607",
        "ПН     5 12 19 26",
        "ВТ     6 13 20 27",
        "СР     7 14 21 28",
        "ЧТ  1  8 15 22 29",
        "ПТ  2  9 16 23 30",
        "СБ  3 10 17 24 31",
        "ВС  4 11 18 25")),
    ("the last page of the range with week numbers", ["-w", "12", "5879202"], {}, lines(
        "  December 5879202",
        "MO     2  9 16 23 30",
        "TU     3 10 17 24 31",
        "WE     4 11 18 25",
        "TH     5 12 19 26",
        "FR     6 13 20 27",
        "SA     7 14 21 28",
        "SU  1  8 15 22 29",
        "   48 49 50 51 52  1")),
    ("a year read like the year box, rounded half to even", ["3", "2004.5"], {},
     None),  # the same page as March 2004, checked below
]

# The result grid's six texts for the same dates (Part of the window's own tests too).
DISTANCES = [
    ("two months", "2004-1-1", "2004-3-1",
     ["60", "8.571428571428", "1.971414489896", "1440", "86400", "5184000"]),
    ("one day after", "2004-1-1", "2004-1-2",
     ["1", "0.142857142857", "0.032856908164", "24", "1440", "86400"]),
    ("one day before", "2004-1-2", "2004-1-1",
     ["-1", "-0.14285714285", "-0.03285690816", "-24", "-1440", "-86400"]),
    ("a leap year", "2004-1-1", "2005-1-1",
     ["366", "52.28571428571", "12.02562838836", "8784", "527040", "31622400"]),
    ("a common year", "2003-1-1", "2004-1-1",
     ["365", "52.14285714285", "11.99277148020", "8760", "525600", "31536000"]),
    ("across year 0", "-1-12-31", "1-1-1",
     ["367", "52.42857142857", "12.05848529653", "8808", "528480", "31708800"]),
    ("the same day", "0-12-31", "0-12-31", ["0", "0", "0", "0", "0", "0"]),
    ("the most hours that fit", "2004-1-1", "246987-10-9",
     ["89478485", "12782640.71428", "2939986.364383", "2147483640", "128849018400",
      "7730941104000"]),
    ("the most hours that fit, backwards", "246987-10-9", "2004-1-1",
     ["-89478485", "-12782640.7142", "-2939986.36438", "-2147483640", "-128849018400",
      "-7730941104000"]),
    ("both ends of the range, within 32-bit hours", "-5877607-07-01", "-5877607-07-02",
     ["1", "0.142857142857", "0.032856908164", "24", "1440", "86400"]),
]

LABELS_EN = [" In days:", " In weeks:", " In months:", " In hours:", " In minutes:",
             " In seconds:"]
LABELS_RU = ["В днях:", "В неделях:", "В месяцах:", "В часах:", "В минутах:", "В секундах:"]
ROW_NAMES = ["days", "weeks", "months", "hours", "minutes", "seconds"]

# "About Year": (name, arguments, language, upper cells, heading, era years, era names, cycle)
ERAS_EN = [" in Old Christian calendar", " in Jewish calendar", " in Chinese calendar",
           " in Buddhistic calendar"]
ERAS_RU = [" от Сотв.Мира (Христиан.)", " от Сотв.Мира (Иудаизм)", " по Китайскому календ.",
           " по Буддийскому календ."]
CAPTIONS_EN = ["Year", "Number of Days", "Symbol", "Color", "Element"]
CAPTIONS_RU = ["Год", "Кол-во дней", "Символ", "Цвет", "Элемент"]
ABOUT = [
    ("2004 while March is shown", ["3", "2004"], "en",
     [" 2004", " 366", " Monkey", " Blue", " Wood"], "2004 year is:", [7512, 5764, 4702, 2548],
     "  (23 year of 78 cycle)"),
    ("2004 while October is shown", ["10", "2004"], "en",
     [" 2004", " 366", " Monkey", " Blue", " Wood"], "2004 year is:", [7513, 5765, 4702, 2548],
     "  (23 year of 78 cycle)"),
    ("2004 in Russian", ["3", "2004"], "ru",
     [" 2004", " 366", " Обезьяна", " Синий", " Дерево"], "2004 год в других календарях:",
     [7512, 5764, 4702, 2548], "  (23 год 78 -ого цикла)"),
    ("2000", ["1", "2000"], "en", [" 2000", " 366", " Dragon", " White", " Metal"],
     "2000 year is:", [7508, 5760, 4698, 2544], "  (19 year of 78 cycle)"),
    ("1984", ["1", "1984"], "en", [" 1984", " 366", " Mouse", " Blue", " Wood"],
     "1984 year is:", [7492, 5744, 4682, 2528], "  (3 year of 78 cycle)"),
    ("year 0", ["1", "0"], "en", [" 0", " 366", " Monkey", " White", " Metal"], "0 year is:",
     [5508, 3760, 2698, 544], "  (59 year of 44 cycle)"),
    ("year -1", ["1", "-1"], "en", [" -1", " 365", " Sheep", " Yellow", " Soil"], "-1 year is:",
     [5507, 3759, 2697, 543], "  (58 year of 44 cycle)"),
    ("year -2697", ["1", "-2697"], "en", [" -2697", " 365", " Pig", " Black", " Water"],
     "-2697 year is:", [2811, 1063, 1, -2153], "  (2 year of 0 cycle)"),
    ("year -2698 has no cycle text", ["1", "-2698"], "en",
     [" -2698", " 365", " Dog", " Black", " Water"], "-2698 year is:",
     [2810, 1062, 0, -2154], ""),
    ("the most negative year", ["1", "-2147483648"], "en",
     [" -2147483648", " 366", " Mouse", " Black", " Water"], "-2147483648 year is:",
     [-2147478140, -2147479888, -2147480950, -2147483104], ""),
    ("a year rounded half to even", ["1", "2005.5"], "en",
     [" 2006", " 365", " Dog", " Red", " Fire"], "2006 year is:", [7514, 5766, 4704, 2550],
     "  (25 year of 78 cycle)"),
]

FAILURES = [
    ("a year that is no number", ["3", "abc"], "'abc' is not a valid floating point value"),
    ("an empty year", ["3", ""], "'' is not a valid floating point value"),
    ("a year beyond 32 bits", ["3", "3000000000"], "Range check error"),
    ("a year beyond 64 bits", ["3", "1e30"], "Invalid floating point operation"),
    ("a month before the range", ["6", "-5877607"], "Integer overflow"),
    ("a year after the range", ["1", "5879203"], "Integer overflow"),
    ("a year whose first half is before the range", ["-y", "-5877607"], "Integer overflow"),
    ("the year after the range", ["-y", "5879203"], "Integer overflow"),
    ("a year of pages that is no number", ["-y", "x"], "'x' is not a valid floating point value"),
    ("a distance from a month before the range", ["--distance", "-5877607-06-30", "2004-1-1"],
     "Integer overflow"),
    ("a distance to a year after the range", ["--distance", "2004-1-1", "5879203-1-1"],
     "Integer overflow"),
    ("a date's year beyond 32 bits", ["--distance", "3000000000-1-1", "2004-1-1"],
     "Range check error"),
    ("hours beyond 32 bits", ["--distance", "2004-1-1", "246987-10-10"], "Integer overflow"),
    ("days beyond 32 bits", ["--distance", "-5877607-07-01", "5879202-12-31"],
     "Range check error"),
    ("about an empty year", ["--about", ""], "'' is not a valid floating point value"),
    ("about a year beyond 32 bits", ["--about", "3000000000"], "Range check error"),
    ("about a year beyond the leap test", ["--about", "2147483248"], "Integer overflow"),
    ("about the last Old Christian year in a late month", ["--about", "10", "2147478139"],
     "Integer overflow"),
    ("about a year beyond 64 bits", ["--about", "-1e19"], "Invalid floating point operation"),
]

NO_MONTH = "'%s' is no month: write 1 to 12 or a month's name"
NO_DATE = "'%s' is no date: write Y-M-D or today"
USAGE_ERRORS = [
    ("three operands", ["3", "2004", "5"], "unexpected operand '5'"),
    ("month 13", ["13", "2004"], NO_MONTH % "13"),
    ("month 0", ["0", "2004"], NO_MONTH % "0"),
    ("a month that is no name", ["Mars", "2004"], NO_MONTH % "Mars"),
    ("a month with a fraction", ["3.0", "2004"], NO_MONTH % "3.0"),
    ("-y with two years", ["-y", "2004", "2005"], "unexpected operand '2005'"),
    ("two modes", ["-y", "2004", "--about", "2004"], "'-y' and '--about' do not go together"),
    ("--distance with one date", ["--distance", "2004-1-1"],
     "missing operand: --distance DATE DATE"),
    ("a date that does not exist", ["--distance", "2003-2-29", "2004-1-1"],
     "there is no date '2003-2-29': that month has 28 days"),
    ("the 30th of February", ["--distance", "2026-2-30", "2026-3-1"],
     "there is no date '2026-2-30': that month has 28 days"),
    ("a date with month 13", ["--distance", "2004-13-1", "2004-1-1"],
     "there is no date '2004-13-1': a month is 1 to 12"),
    ("a date with day 0", ["--distance", "2004-1-0", "2004-1-1"],
     "there is no date '2004-1-0': that month has 31 days"),
    ("a date with slashes", ["--distance", "2004/1/1", "2004-1-1"], NO_DATE % "2004/1/1"),
    ("a date without a year", ["--distance", "-1-1", "2004-1-1"], NO_DATE % "-1-1"),
    ("a date with a fractional year", ["--distance", "2004.5-1-1", "2004-1-1"],
     NO_DATE % "2004.5-1-1"),
    ("--about without a year", ["--about"], "missing operand: --about [MONTH] YEAR"),
    ("--about with a month 13", ["--about", "13", "2004"], NO_MONTH % "13"),
    ("an unknown language", ["--lang", "de", "3", "2004"], "unknown language 'de': write en or ru"),
    ("--lang without a language", ["3", "2004", "--lang"], "--lang needs a value"),
    ("an unknown option", ["-x"], "unknown option '-x'"),
    ("a dash and a point is an option", ["3", "-.5"], "unknown option '-.'"),
    ("week numbers with a distance", ["-w", "--distance", "2004-1-1", "2004-1-2"],
     "-w goes with pages only"),
    ("week numbers with --about", ["-w", "--about", "2004"], "-w goes with pages only"),
    ("-3 with a year alone", ["-3", "2026"], "-3, -A and -B go with a month's page only"),
    ("-A without a number", ["3", "2004", "-A"], "-A needs a value"),
    ("-n without --same", ["-n", "2", "2026"], "-n goes with --same only"),
    ("--same without a year", ["--same"], "missing operand: --same YEAR"),
    ("--version with an operand", ["--version", "extra"], "'--version' takes nothing else"),
    ("--help with more", ["--help", "13", "x"], "'--help' takes nothing else"),
]

# The same reasons in Russian, chosen by --lang or by the environment.
USAGE_ERRORS_RU = [
    (["13", "2004"], "'13' — не месяц: пишите число от 1 до 12 или название месяца"),
    (["--lang", "de", "3", "2004"], "неизвестный язык 'de': пишите en или ru"),
    (["--distance", "2026-2-30", "2026-3-1"], "даты '2026-2-30' нет: дней в этом месяце — 28"),
    (["3", "2004", "5"], "лишний операнд '5'"),
    (["--version", "extra"], "'--version' не сочетается ни с чем"),
    (["--add", "2004-1-1", "+1x"],
     "'+1x' — не шаг: пишите + или -, число и d, w, m или y (+1m, -3d)"),
    (["--inclusive", "3", "2004"], "--inclusive — только вместе с --span и --workdays"),
    (["--span", "2004-1-1"], "не хватает операнда: --span DATE DATE"),
]


class Pages(unittest.TestCase):
    def test_exact_pages(self):
        for name, arguments, variables, expected in PAGES:
            if expected is None:
                continue
            with self.subTest(name):
                self.assertEqual(run(*arguments, **variables), (0, expected, ""))

    def test_year_rounds_half_to_even_like_the_year_box(self):
        self.assertEqual(run("3", "2004.5"), run("3", "2004"))
        self.assertEqual(run("3", " 2004 "), run("3", "2004"))
        self.assertEqual(run("3", "2.0045e3"), run("3", "2004"))

    def test_year_takes_the_locales_decimal_separator(self):
        comma = {"LC_ALL": "ru_RU.UTF-8"}
        self.assertEqual(run("--lang", "en", "3", "2004,5", **comma), run("3", "2004"))
        self.assertEqual(run("--lang", "en", "3", "2004.5", **comma),
                         (1, "", PREFIX + "'2004.5' is not a valid floating point value\n"))

    def test_a_year_is_its_months_side_by_side(self):
        # The twelve pages of -y are the pages of the months, three across under the year.
        for year in ["2004", "0", "-1", "1752", "5879202"]:
            for week_numbers in [[], ["-w"]]:
                with self.subTest(year=year, week_numbers=week_numbers):
                    status, text, error = run(*week_numbers, "-y", year)
                    self.assertEqual((status, error), (0, ""))
                    out = text.split("\n")
                    self.assertEqual(out[0].strip(), year)
                    self.assertEqual(out[1], "")
                    height = 8 + len(week_numbers)
                    for band in range(4):
                        top = 2 + band * (height + 1)
                        pages = []
                        for across in range(3):
                            month = band * 3 + across + 1
                            page = run(*week_numbers, str(month), year)[1].split("\n")[:height]
                            pages.append(page)
                        for row in range(height):
                            got = out[top + row]
                            for across in range(3):
                                cell = got[across * 22:across * 22 + 20].rstrip()
                                if row == 0:
                                    self.assertEqual(cell.strip(),
                                                     pages[across][0].strip().rsplit(" ", 1)[0])
                                else:
                                    self.assertEqual(cell, pages[across][row])

    def test_no_operands_is_this_months_page(self):
        self.assertEqual(run(held=True), run(str(MOMENT.month), str(MOMENT.year)))

    def test_today_in_reverse_video_on_a_terminal_only(self):
        marked = "\x1b[7m%2d\x1b[27m" % MOMENT.day
        self.assertEqual(on_terminal().count(marked), 1)
        self.assertEqual(on_terminal().count("\x1b"), 2)
        self.assertEqual(on_terminal("-y", str(MOMENT.year)).count(marked), 1)
        self.assertNotIn("\x1b", on_terminal("--json"))
        other = 1 if MOMENT.month != 1 else 2
        self.assertNotIn("\x1b", on_terminal(str(other), str(MOMENT.year)))
        self.assertNotIn("\x1b", run(held=True)[1])

    def test_no_reverse_video_on_a_dumb_or_colourless_terminal(self):
        marked = "\x1b[7m"
        self.assertIn(marked, on_terminal(TERM="xterm"))
        self.assertIn(marked, on_terminal(TERM="xterm", NO_COLOR=""))
        self.assertNotIn("\x1b", on_terminal(TERM="dumb"))
        self.assertNotIn("\x1b", on_terminal(TERM="xterm", NO_COLOR="1"))
        self.assertNotIn("\x1b", on_terminal("-3", TERM="dumb"))

    def test_json_pages_parse_back(self):
        status, text, _ = run("--json", "-w", "3", "2004")
        self.assertEqual(status, 0)
        page = json.loads(text)
        self.assertEqual(page["year"], 2004)
        self.assertEqual(page["month"], 3)
        self.assertEqual(page["title"], "March 2004")
        self.assertEqual(page["weekdays"], ["MO", "TU", "WE", "TH", "FR", "SA", "SU"])
        self.assertEqual([week["days"] for week in page["weeks"]],
                         [[1, 2, 3, 4, 5, 6, 7], [8, 9, 10, 11, 12, 13, 14],
                          [15, 16, 17, 18, 19, 20, 21], [22, 23, 24, 25, 26, 27, 28],
                          [29, 30, 31, None, None, None, None]])
        self.assertEqual([week["isoWeek"] for week in page["weeks"]], [10, 11, 12, 13, 14])
        self.assertIsNone(page["today"])

    def test_json_year_parses_back_in_russian(self):
        status, text, _ = run("--json", "--lang", "ru", "-w", "-y", "0")
        self.assertEqual(status, 0)
        year = json.loads(text)
        self.assertEqual((year["year"], year["title"]), (0, "0"))
        self.assertEqual([month["title"] for month in year["months"]],
                         ["Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
                          "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"])
        self.assertEqual(year["months"][0]["weekdays"][0], "ПН")
        self.assertEqual([week["isoWeek"] for week in year["months"][0]["weeks"]],
                         [52, 1, 2, 3, 4, 5])
        self.assertEqual(year["months"][0]["weeks"][0]["days"],
                         [None, None, None, None, None, 1, 2])
        self.assertEqual(sum(1 for month in year["months"] for week in month["weeks"]
                             for day in week["days"] if day is not None), 366)
        self.assertNotIn("isoWeek", json.loads(run("--json", "3", "2004")[1])["weeks"][0])


def on_terminal(*arguments, **variables):
    """The program's output, its clock held at MOMENT, when its standard output is a terminal: a
    terminal that shows reverse video, whatever the caller's TERM and NO_COLOR, unless the
    variables say otherwise."""
    variables = {"LANG": "C.UTF-8", "TERM": "xterm", **variables}
    env = environment(**variables)
    if "NO_COLOR" not in variables:
        env.pop("NO_COLOR", None)
    pid, master = pty.fork()
    if pid == 0:
        os.execve(HELD_CLOCK, [HELD_CLOCK, CAL, *arguments], env)
    chunks = []
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:
            break
        if not chunk:
            break
        chunks.append(chunk)
    os.waitpid(pid, 0)
    os.close(master)
    return b"".join(chunks).decode("utf-8")


class Habits(unittest.TestCase):
    """What users of the system's calendars type."""

    def test_a_year_alone_is_the_year(self):
        self.assertEqual(run("2026"), run("-y", "2026"))
        self.assertEqual(run("-wy", "2026"), run("-w", "-y", "2026"))
        self.assertEqual(run("-yw", "2026"), run("-w", "-y", "2026"))
        self.assertEqual(run("--", "-3")[1].split("\n")[0].strip(), "-3")
        self.assertEqual(run("-03"), run("--", "-3"))

    def test_months_by_name_in_either_language(self):
        september = run("9", "2026")
        for name in ["sep", "Sep", "SEP", "September", "september", "сен", "Сен", "СЕН",
                     "Сентябрь", "сентябрь"]:
            with self.subTest(name):
                self.assertEqual(run(name, "2026"), september)
                self.assertEqual(run("--lang", "ru", name, "2026"),
                                 run("--lang", "ru", "9", "2026"))

    def test_three_months_across(self):
        self.assertEqual(run("-3", "3", "2004"), (0, lines(
            "   February 2004           March 2004            April 2004",
            "MO     2  9 16 23     MO  1  8 15 22 29     MO     5 12 19 26",
            "TU     3 10 17 24     TU  2  9 16 23 30     TU     6 13 20 27",
            "WE     4 11 18 25     WE  3 10 17 24 31     WE     7 14 21 28",
            "TH     5 12 19 26     TH  4 11 18 25        TH  1  8 15 22 29",
            "FR     6 13 20 27     FR  5 12 19 26        FR  2  9 16 23 30",
            "SA     7 14 21 28     SA  6 13 20 27        SA  3 10 17 24",
            "SU  1  8 15 22 29     SU  7 14 21 28        SU  4 11 18 25"), ""))
        self.assertEqual(run("-3", "mar", "2004"), run("-B1", "-A", "1", "3", "2004"))
        self.assertEqual(run("-3", held=True), run("-3", str(MOMENT.month), str(MOMENT.year)))

    def test_months_after_and_before_are_the_months_pages(self):
        # -B 2 -A 4 of January 0: seven pages from November -1, three across, each the month's
        # own page under a title with its year.
        status, text, error = run("-w", "-B", "2", "-A", "4", "1", "0")
        self.assertEqual((status, error), (0, ""))
        out = text.split("\n")
        months = [(11, -1), (12, -1), (1, 0), (2, 0), (3, 0), (4, 0), (5, 0)]
        height = 9
        for at, (month, year) in enumerate(months):
            band, across = divmod(at, 3)
            page = run("-w", str(month), str(year))[1].split("\n")[:height]
            for row in range(height):
                cell = out[band * (height + 1) + row][across * 22:across * 22 + 20].rstrip()
                self.assertEqual(cell.strip() if row == 0 else cell,
                                 page[row].strip() if row == 0 else page[row])
        self.assertEqual(out[height], "")
        self.assertEqual(len(out), 3 * (height + 1))
        pages = json.loads(run("--json", "-A", "2", "12", "2004")[1])["months"]
        self.assertEqual([(page["year"], page["month"], page["title"]) for page in pages],
                         [(2004, 12, "December 2004"), (2005, 1, "January 2005"),
                          (2005, 2, "February 2005")])

    def test_today_wherever_a_date_is(self):
        written = f"{MOMENT.year}-{MOMENT.month}-{MOMENT.day}"
        self.assertEqual(run("--distance", "today", "2030-1-1", held=True),
                         run("--distance", written, "2030-1-1"))
        self.assertEqual(run("--json", "--distance", "2030-1-1", "today", held=True),
                         run("--json", "--distance", "2030-1-1", written))
        self.assertEqual(
            run("--distance", "today", "today", held=True)[1].split("\n")[0].split()[-1], "0")


class Same(unittest.TestCase):
    def test_the_nearest_years_of_the_same_calendar(self):
        self.assertEqual(run("--same", "2026"), (0, lines(
            "The same calendar as 2026:",
            "  before: 2015",
            "  after:  2037"), ""))
        self.assertEqual(run("--same", "2024", "-n", "3"), (0, lines(
            "The same calendar as 2024:",
            "  before: 1996 1968 1940",
            "  after:  2052 2080 2120"), ""))
        self.assertEqual(run("--lang", "ru", "--same", "2026"), (0, lines(
            "Тот же календарь, что у 2026 года:",
            "  раньше: 2015",
            "  позже:  2037"), ""))
        self.assertEqual(run("--same", "5879202", "-n2")[1].split("\n")[2], "  after:  none")
        self.assertEqual(run("--lang", "ru", "--same", "-5877606")[1].split("\n")[1],
                         "  раньше: нет")

    def test_every_page_of_a_same_year_is_the_same(self):
        for year in ["2026", "2024", "1900", "0", "-1"]:
            with self.subTest(year):
                same = json.loads(run("--json", "--same", year, "-n", "2")[1])
                # The twelve pages below the line that names the year.
                mine = run("-y", year)[1].split("\n")[1:]
                for other in same["before"] + same["after"]:
                    self.assertEqual(run("-y", str(other))[1].split("\n")[1:], mine, (year, other))
                neighbour = str(same["after"][0] + 1)
                self.assertNotEqual(run("-y", neighbour)[1].split("\n")[1:], mine)

    def test_json(self):
        status, text, _ = run("--json", "--same", "2026")
        self.assertEqual(status, 0)
        self.assertEqual(json.loads(text), {
            "year": 2026, "leap": False, "firstWeekday": 4, "before": [2015], "after": [2037],
            "labels": {"heading": "The same calendar as 2026:", "before": "before:",
                       "after": "after:"}})
        russian = json.loads(run("--json", "--lang", "ru", "--same", "2024")[1])
        self.assertEqual((russian["leap"], russian["firstWeekday"], russian["before"],
                          russian["after"], russian["labels"]["before"]),
                         (True, 1, [1996], [2052], "раньше:"))

    def test_failures_of_the_year(self):
        without_pages = ("not all the pages of %s are in the range: --same takes the years "
                         "-5877606 to 5879202")
        for year, message in [("5879203", without_pages % "5879203"),
                              ("-5877607", without_pages % "-5877607"),
                              ("x", "'x' is not a valid floating point value"),
                              ("3e9", "Range check error")]:
            with self.subTest(year):
                self.assertEqual(run("--same", year), (1, "", PREFIX + message + "\n"))
        self.assertEqual(run("--lang", "ru", "--same", "-5877607"),
                         (1, "", PREFIX + "не все страницы года -5877607 есть в диапазоне: --same "
                          "берёт годы от -5877606 до 5879202\n"))


class Distances(unittest.TestCase):
    def test_six_rows_as_the_result_grid_shows_them(self):
        for name, first, second, values in DISTANCES:
            for language, labels in [("en", LABELS_EN), ("ru", LABELS_RU)]:
                with self.subTest(name, language=language):
                    width = max(len(label) for label in labels) + 1
                    expected = "".join(label.ljust(width) + value + "\n"
                                       for label, value in zip(labels, values))
                    self.assertEqual(run("--lang", language, "--distance", first, second),
                                     (0, expected, ""))

    def test_json_distances_parse_back_as_numbers(self):
        for name, first, second, values in DISTANCES:
            with self.subTest(name):
                status, text, _ = run("--json", "--distance", first, second)
                self.assertEqual(status, 0)
                distance = json.loads(text)
                # Every number at full double precision, whatever the texts cut off.
                days = int(values[0])
                self.assertEqual([distance[row] for row in ROW_NAMES],
                                 [days, float(Fraction(days, 7)),
                                  float(Fraction(days) / Fraction("30.435")), days * 24,
                                  days * 24 * 60, days * 24 * 3600])
                self.assertEqual(repr(distance["weeks"]),
                                 text.split('"weeks":')[1].split(",")[0])
                self.assertEqual([distance["texts"][row] for row in ROW_NAMES], values)
                self.assertEqual([distance["labels"][row] for row in ROW_NAMES],
                                 [label.lstrip() for label in LABELS_EN])
                y, m, d = (int(part) for part in first.rsplit("-", 2)[0:1] +
                           first.rsplit("-", 2)[1:])
                self.assertEqual(distance["from"], {"year": y, "month": m, "day": d})

    def test_the_locales_decimal_comma_and_language(self):
        status, text, _ = run("--distance", "2004-1-1", "2004-1-2", LC_ALL="ru_RU.UTF-8")
        self.assertEqual(status, 0)
        self.assertEqual(text.split("\n")[1], "В неделях:  0,142857142857")
        distance = json.loads(run("--json", "--distance", "2004-1-1", "2004-1-2",
                                  LC_ALL="ru_RU.UTF-8")[1])
        self.assertEqual(distance["weeks"], 1 / 7)
        self.assertEqual(distance["texts"]["weeks"], "0,142857142857")
        self.assertEqual(distance["labels"]["weeks"], "В неделях:")


class About(unittest.TestCase):
    def test_what_about_year_shows(self):
        for name, arguments, language, cells, heading, years, cycle in ABOUT:
            captions = CAPTIONS_RU if language == "ru" else CAPTIONS_EN
            names = ERAS_RU if language == "ru" else ERAS_EN
            with self.subTest(name):
                width = max(len(caption) for caption in captions) + 1
                number = max(len(str(year)) for year in years)
                expected = "".join(caption.ljust(width) + cell + "\n"
                                   for caption, cell in zip(captions, cells))
                expected += heading + "\n"
                expected += "".join(str(year).rjust(number) + names[at] + "\n"
                                    for at, year in enumerate(years[:3]))
                expected += (" " * number + cycle).rstrip() + "\n"
                expected += str(years[3]).rjust(number) + names[3] + "\n"
                self.assertEqual(run("--lang", language, "--about", *arguments),
                                 (0, expected, ""))

                status, text, _ = run("--lang", language, "--json", "--about", *arguments)
                self.assertEqual(status, 0)
                about = json.loads(text)
                self.assertEqual(about["captions"], captions)
                self.assertEqual(about["year"], int(cells[0]))
                self.assertEqual(about["days"], int(cells[1]))
                self.assertEqual([about["animal"], about["color"], about["element"]],
                                 [cell.lstrip() for cell in cells[2:]])
                self.assertEqual([about["texts"][field] for field in
                                  ["year", "days", "animal", "color", "element"]], cells)
                self.assertEqual(about["heading"], heading)
                self.assertEqual([about["eras"][era]["year"] for era in
                                  ["oldChristian", "jewish", "chinese", "buddhist"]], years)
                self.assertEqual([about["eras"][era]["name"] for era in
                                  ["oldChristian", "jewish", "chinese", "buddhist"]],
                                 [name.lstrip() for name in names])
                self.assertEqual(about["cycle"], cycle.lstrip())

    def test_without_a_month_the_page_shown_is_this_months(self):
        self.assertEqual(run("--about", "2004", held=True),
                         run("--about", str(MOMENT.month), "2004"))


class FailuresAndUsage(unittest.TestCase):
    def test_failures_print_the_error_box_text_and_nothing_else(self):
        for name, arguments, message in FAILURES:
            for json_flag in [[], ["--json"]]:
                with self.subTest(name, json=bool(json_flag)):
                    self.assertEqual(run(*json_flag, *arguments),
                                     (1, "", PREFIX + message + "\n"))

    def test_usage_errors_say_why_then_print_the_usage_line(self):
        for name, arguments, reason in USAGE_ERRORS:
            with self.subTest(name):
                self.assertEqual(run(*arguments), (2, "", PREFIX + reason + "\n" + USAGE))

    def test_usage_errors_say_why_in_russian(self):
        for arguments, reason in USAGE_ERRORS_RU:
            with self.subTest(arguments):
                expected = (2, "", PREFIX + reason + "\n" + USAGE_RU)
                self.assertEqual(run("--lang", "ru", *arguments), expected)
                self.assertEqual(run(*arguments, LANG="ru_RU.UTF-8"), expected)

    def test_a_write_error_is_reported(self):
        for arguments in [["9", "2026"], ["--json", "--same", "2026"], ["--help"]]:
            with self.subTest(arguments), open("/dev/full", "wb") as full:
                done = subprocess.run([CAL, *arguments], stdout=full, stderr=subprocess.PIPE,
                                      env=environment(LANG="C.UTF-8"), timeout=120)
                self.assertEqual((done.returncode, done.stderr.decode()),
                                 (1, PREFIX + "No space left on device\n"))
        # A closed standard output: the shell's >&-.
        done = subprocess.run(["/bin/sh", "-c", '"$0" 9 2026 >&-', CAL], stderr=subprocess.PIPE,
                              env=environment(LANG="C.UTF-8"), timeout=120)
        self.assertEqual((done.returncode, done.stderr.decode()),
                         (1, PREFIX + "Bad file descriptor\n"))

    def test_help_and_version(self):
        status, text, error = run("--help")
        self.assertEqual((status, error), (0, ""))
        self.assertTrue(text.startswith(USAGE))
        self.assertEqual(run("--version"), (0, f"dayvane-cal {VERSION}\n"
                                            "Copyright (C) 2004-2026 Dayvane Team\n"
                                            "License GPLv3+: GNU GPL version 3 or later "
                                            "<https://gnu.org/licenses/gpl.html>.\n"
                                            "This is free software: you are free to change and "
                                            "redistribute it.\n"
                                            "There is NO WARRANTY, to the extent permitted by "
                                            "law.\n", ""))
        self.assertEqual(run("-h"), run("--help"))
        status, text, error = run("--help", LANG="ru_RU.UTF-8")
        self.assertEqual((status, error), (0, ""))
        self.assertTrue(text.startswith(USAGE_RU + "\nПечатает страницу месяца"))


class Language(unittest.TestCase):
    def test_the_locale_variables_choose_the_language(self):
        cases = [
            ("LANG Russian", {"LANG": "ru_RU.UTF-8"}, "Март 2004"),
            ("LANG English", {"LANG": "en_GB.UTF-8"}, "March 2004"),
            ("nothing set", {}, "March 2004"),
            ("LC_ALL wins over LANG", {"LC_ALL": "C.UTF-8", "LANG": "ru_RU.UTF-8"}, "March 2004"),
            ("LC_MESSAGES wins over LANG", {"LC_MESSAGES": "ru_RU.UTF-8", "LANG": "C"},
             "Март 2004"),
            ("an empty LC_ALL is not set", {"LC_ALL": "", "LANG": "ru"}, "Март 2004"),
            ("LC_ALL wins over LC_MESSAGES", {"LC_ALL": "ru_UA.UTF-8", "LC_MESSAGES": "C"},
             "Март 2004"),
        ]
        for name, variables, title in cases:
            with self.subTest(name):
                env = environment(**variables)
                done = subprocess.run([CAL, "3", "2004"], capture_output=True, env=env)
                self.assertEqual(done.stdout.decode("utf-8").split("\n")[0].strip(), title)

    def test_lang_option_wins_over_the_environment(self):
        self.assertEqual(run("--lang", "en", "3", "2004", LANG="ru_RU.UTF-8"),
                         run("3", "2004"))
        self.assertEqual(run("--lang=ru", "3", "2004"), run("3", "2004", LANG="ru_RU.UTF-8"))

# --add, --span and --workdays: (name, arguments, English text, Russian text).
ARITHMETIC = [
    ("a month from a month's end", ["--add", "2004-01-31", "+1m"], "2004-02-29 Sunday",
     "2004-02-29 воскресенье"),
    ("a year back from the leap day of year 0", ["--add", "0-2-29", "-1y"], "-1-02-28 Sunday",
     "-1-02-28 воскресенье"),
    ("steps in turn, -3w a step", ["--add", "2004-01-01", "-3w", "+2y"], "2005-12-11 Sunday",
     "2005-12-11 воскресенье"),
    ("the first date and back", ["--add", "-5877607-07-01", "+1d", "-1d"],
     "-5877607-07-01 Thursday", "-5877607-07-01 четверг"),
    ("a span over a month's end", ["--span", "2004-01-31", "2004-03-01"],
     "0 years, 1 month, 1 day\n30 days in all", "0 лет, 1 месяц, 1 день\nвсего 30 дней"),
    ("a span back", ["--span", "2004-03-01", "2004-01-31"],
     "0 years, -1 month, -1 day\n-30 days in all", "0 лет, -1 месяц, -1 день\nвсего -30 дней"),
    ("the whole range", ["--span", "-5877607-07-01", "5879202-12-31"],
     "11756809 years, 5 months, 30 days\n4294086494 days in all",
     "11756809 лет, 5 месяцев, 30 дней\nвсего 4294086494 дня"),
    ("a few and one", ["--span", "2001-1-1", "2024-3-22"],
     "23 years, 2 months, 21 days\n8481 days in all",
     "23 года, 2 месяца, 21 день\nвсего 8481 день"),
    ("one, many and a few", ["--span", "2004-1-1", "2025-6-3"],
     "21 years, 5 months, 2 days\n7824 days in all",
     "21 год, 5 месяцев, 2 дня\nвсего 7824 дня"),
    ("a span counting the later date", ["--span", "2004-1-1", "2004-1-2", "--inclusive"],
     "0 years, 0 months, 1 day\n2 days in all", "0 лет, 0 месяцев, 1 день\nвсего 2 дня"),
    ("working days", ["--workdays", "2004-01-01", "2004-03-01"], "42 working days",
     "42 рабочих дня"),
    ("working days counting the later date", ["--workdays", "--inclusive", "2004-01-01",
                                              "2004-03-01"], "43 working days", "43 рабочих дня"),
    ("working days back", ["--workdays", "2004-1-5", "2004-1-2"], "-1 working day",
     "-1 рабочий день"),
    ("eleven working days", ["--workdays", "2004-1-1", "2004-1-16"], "11 working days",
     "11 рабочих дней"),
]

ARITHMETIC_JSON = [
    (["--add", "2004-01-31", "+1m"],
     {"from": {"year": 2004, "month": 1, "day": 31}, "steps": [{"count": 1, "unit": "m"}],
      "to": {"year": 2004, "month": 2, "day": 29}, "weekday": 7,
      "texts": {"to": "2004-02-29", "weekday": "Sunday"}}),
    (["--add", "0-2-29", "-1y", "+0d"],
     {"from": {"year": 0, "month": 2, "day": 29},
      "steps": [{"count": -1, "unit": "y"}, {"count": 0, "unit": "d"}],
      "to": {"year": -1, "month": 2, "day": 28}, "weekday": 7,
      "texts": {"to": "-1-02-28", "weekday": "Sunday"}}),
    (["--span", "2004-01-31", "2004-03-01"],
     {"from": {"year": 2004, "month": 1, "day": 31}, "to": {"year": 2004, "month": 3, "day": 1},
      "years": 0, "months": 1, "days": 1, "totalDays": 30, "inclusive": False,
      "texts": {"span": "0 years, 1 month, 1 day", "totalDays": "30 days in all"}}),
    (["--span", "-5877607-07-01", "5879202-12-31", "--inclusive"],
     {"from": {"year": -5877607, "month": 7, "day": 1},
      "to": {"year": 5879202, "month": 12, "day": 31},
      "years": 11756809, "months": 5, "days": 30, "totalDays": 4294086495, "inclusive": True,
      "texts": {"span": "11756809 years, 5 months, 30 days",
                "totalDays": "4294086495 days in all"}}),
    (["--workdays", "2004-01-01", "2004-03-01"],
     {"from": {"year": 2004, "month": 1, "day": 1}, "to": {"year": 2004, "month": 3, "day": 1},
      "workdays": 42, "inclusive": False, "texts": {"workdays": "42 working days"}}),
    (["--workdays", "2004-03-01", "2004-01-01", "--inclusive"],
     {"from": {"year": 2004, "month": 3, "day": 1}, "to": {"year": 2004, "month": 1, "day": 1},
      "workdays": -43, "inclusive": True, "texts": {"workdays": "-43 working days"}}),
]

# Dates and steps that leave the range: (arguments, English, Russian).
ARITHMETIC_FAILURES = [
    (["--add", "5879202-12-31", "+1d"],
     "'+1d' from 5879202-12-31 goes past the range's last date, 5879202-12-31",
     "'+1d' от 5879202-12-31 уходит дальше последней даты диапазона, 5879202-12-31"),
    (["--add", "-5877607-07-31", "+1d", "-2m"],
     "'-2m' from -5877607-08-01 goes before the range's first date, -5877607-07-01",
     "'-2m' от -5877607-08-01 уходит раньше первой даты диапазона, -5877607-07-01"),
    (["--add", "2004-1-1", "+99999999999999999999y"],
     "'+99999999999999999999y' from 2004-01-01 goes past the range's last date, 5879202-12-31",
     "'+99999999999999999999y' от 2004-01-01 уходит дальше последней даты диапазона, "
     "5879202-12-31"),
    (["--span", "-5877607-06-30", "2004-1-1"],
     "'-5877607-06-30' is before the range's first date, -5877607-07-01",
     "'-5877607-06-30' — раньше первой даты диапазона, -5877607-07-01"),
    (["--workdays", "2004-1-1", "3000000000-1-1"],
     "'3000000000-1-1' is after the range's last date, 5879202-12-31",
     "'3000000000-1-1' — позже последней даты диапазона, 5879202-12-31"),
]

ARITHMETIC_USAGE_ERRORS = [
    (["--add", "2004-1-1"], "missing operand: --add DATE STEP..."),
    (["--add", "2004-1-1", "1d"], "'1d' is no step: write + or -, a number and d, w, m or y "
                                  "(+1m, -3d)"),
    (["--add", "2004-1-1", "+1M"], "'+1M' is no step: write + or -, a number and d, w, m or y "
                                   "(+1m, -3d)"),
    (["--add", "2004-2-30", "+1d"], "there is no date '2004-2-30': that month has 29 days"),
    (["--span", "2004-1-1", "2004-1-2", "2004-1-3"], "unexpected operand '2004-1-3'"),
    (["--workdays", "2004-1-1"], "missing operand: --workdays DATE DATE"),
    (["--inclusive", "--add", "2004-1-1", "+1d"],
     "--inclusive goes with --span and --workdays only"),
    (["--span", "2004-1-1", "2004-1-2", "--workdays"], "'--span' and '--workdays' do not go together"),
    (["-w", "--span", "2004-1-1", "2004-1-2"], "-w goes with pages only"),
]


class Arithmetic(unittest.TestCase):
    def test_texts_in_both_languages(self):
        for name, arguments, english, russian in ARITHMETIC:
            with self.subTest(name):
                self.assertEqual(run(*arguments), (0, english + "\n", ""))
                self.assertEqual(run("--lang", "ru", *arguments), (0, russian + "\n", ""))
                self.assertEqual(run(*arguments, LANG="ru_RU.UTF-8"), (0, russian + "\n", ""))

    def test_json(self):
        for arguments, expected in ARITHMETIC_JSON:
            with self.subTest(arguments):
                status, text, error = run("--json", *arguments)
                self.assertEqual((status, error), (0, ""))
                self.assertEqual(json.loads(text), expected)
        russian = json.loads(run("--json", "--lang", "ru", "--span", "2004-1-1", "2025-6-3")[1])
        self.assertEqual(russian["texts"], {"span": "21 год, 5 месяцев, 2 дня",
                                            "totalDays": "всего 7824 дня"})

    def test_failures_beyond_the_range(self):
        for arguments, english, russian in ARITHMETIC_FAILURES:
            with self.subTest(arguments):
                self.assertEqual(run(*arguments), (1, "", PREFIX + english + "\n"))
                self.assertEqual(run("--json", "--lang", "ru", *arguments),
                                 (1, "", PREFIX + russian + "\n"))

    def test_usage_errors(self):
        for arguments, reason in ARITHMETIC_USAGE_ERRORS:
            with self.subTest(arguments):
                self.assertEqual(run(*arguments), (2, "", PREFIX + reason + "\n" + USAGE))

    def test_distance_keeps_the_windows_failures(self):
        # The new modes measure the whole range; --distance still fails where the window does.
        self.assertEqual(run("--distance", "-5877607-07-01", "5879202-12-31"),
                         (1, "", PREFIX + "Range check error\n"))
        self.assertEqual(run("--span", "-5877607-07-01", "5879202-12-31")[0], 0)


# What the user wrote, quoted in a message: control characters as visible escapes, never raw.
QUOTED = [
    ("an escape sequence", ["3", "\x1b[31m"], 1,
     "'\\033[31m' is not a valid floating point value"),
    ("a title sequence ended by a bell", ["--lang", "\x1b]0;x\x07"], 2,
     "unknown language '\\033]0;x\\a': write en or ru"),
    ("a tab", ["--add", "2004-1-1", "+1\td"], 2,
     "'+1\\td' is no step: write + or -, a number and d, w, m or y (+1m, -3d)"),
    ("a line feed", ["--span", "2004-1-1\n", "2004-1-1"], 2,
     "'2004-1-1\\n' is no date: write Y-M-D or today"),
    ("a backslash", ["--span", "a\\b", "2004-1-1"], 2, "'a\\\\b' is no date: write Y-M-D or today"),
    ("a C1 control", ["3", "\u009b31m"], 1, "'\\302\\23331m' is not a valid floating point value"),
    ("a byte that is no UTF-8", ["3", os.fsdecode(b"\xff1")], 1,
     "'\\3771' is not a valid floating point value"),
    ("Cyrillic as it is", ["--lang", "де"], 2, "unknown language 'де': write en or ru"),
]


class Quoting(unittest.TestCase):
    def test_control_characters_are_shown_as_escapes(self):
        for name, arguments, status, message in QUOTED:
            with self.subTest(name):
                expected = PREFIX + message + "\n" + (USAGE if status == 2 else "")
                self.assertEqual(run(*arguments), (status, "", expected))


class HeldToday(unittest.TestCase):
    """What takes this year or today, the program's clock held at MOMENT."""

    def test_y_alone_is_this_year(self):
        this_year = run("-y", str(MOMENT.year))
        self.assertEqual(this_year[0], 0)
        self.assertEqual(run("-y", held=True), this_year)
        self.assertEqual(run("-wy", held=True), run("-w", str(MOMENT.year)))

    def test_a_month_named_alone_is_of_this_year(self):
        for name, month in [("feb", 2), ("Сентябрь", 9), ("DEC", 12)]:
            with self.subTest(name):
                self.assertEqual(run(name, held=True), run(str(month), str(MOMENT.year)))
        self.assertEqual(run("-3", "feb", held=True), run("-3", "2", str(MOMENT.year)))
        self.assertEqual(run("fbe", held=True),
                         (2, "", PREFIX + "'fbe' is no month: write 1 to 12 or a month's name\n"
                          + USAGE))

    def test_today_in_the_date_arithmetic(self):
        today = MOMENT.date()
        written = f"{today.year}-{today.month}-{today.day}"
        for arguments in [["--add", "%s", "+1d", "-3w"], ["--span", "%s", "2030-1-1"],
                          ["--workdays", "2030-1-1", "%s", "--inclusive"]]:
            with self.subTest(arguments):
                self.assertEqual(
                    run("--json", *[a.replace("%s", "today") for a in arguments], held=True),
                    run("--json", *[a.replace("%s", written) for a in arguments]))
        tomorrow = today + datetime.timedelta(days=1)
        self.assertEqual(run("--add", "сегодня", "+1d", held=True)[1],
                         "%d-%02d-%02d %s\n" % (tomorrow.year, tomorrow.month, tomorrow.day,
                                                tomorrow.strftime("%A")))


if __name__ == "__main__":
    CAL, LOCALE_DIR, VERSION, HELD_CLOCK = sys.argv[1:5]
    MOMENT = datetime.datetime.strptime(
        subprocess.run([HELD_CLOCK, "--moment"], capture_output=True, text=True,
                       check=True).stdout.strip(), "%Y-%m-%d %H:%M:%S")
    unittest.main(argv=[sys.argv[0], "-v"])
