#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pages of dayvane-cal against two references that share nothing with it: Python's calendar
module (proleptic Gregorian) for a sample of the years 1 to 9999, and from 1753 on (where it
counts the Gregorian calendar) the ncal program with Monday-first weeks. The ISO week numbers of
-w are checked against Python's datetime.

Only the program's output is read: the check knows the page layout it prints, nothing else of it.

usage: independent_check.py DAYVANE_CAL [NCAL]
"""
import calendar
import datetime
import os
import random
import subprocess
import sys

PAGE_WIDTH = 20          # weekday label, then six weeks of a space and a two-column day
PAGE_STEP = PAGE_WIDTH + 2
WEEKDAYS = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"]
NCAL_WEEKDAYS = ["Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"]

# Years where the calendar rules turn (centuries, 400-year cycles, the 1582 and 1752 switches of
# other calendars, which this one does not make), the ends of the range, and a spread over it.
FIXED = [1, 2, 3, 4, 5, 99, 100, 101, 399, 400, 401, 1000, 1582, 1583, 1600, 1700, 1752, 1753,
         1754, 1800, 1899, 1900, 1901, 1970, 1999, 2000, 2001, 2003, 2004, 2100, 2400, 8000, 9998,
         9999]
SAMPLE = sorted(set(FIXED) | set(range(1, 10000, 97)) |
                set(random.Random(19).sample(range(1, 10000), 60)))


def program_pages(cal, year):
    """{month: (columns of weeks as lists of 7 days or 0, [ISO week per column])} from -w -y."""
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    done = subprocess.run([cal, "-w", "-y", str(year)], capture_output=True, env=env, check=True)
    lines = done.stdout.decode("utf-8").split("\n")
    assert lines[0].strip() == str(year), lines[0]
    pages = {}
    band_height = 1 + 7 + 1
    for band in range(4):
        top = 2 + band * (band_height + 1)
        for across in range(3):
            month = band * 3 + across + 1
            left = across * PAGE_STEP

            def cells(line):
                return line[left:left + PAGE_WIDTH].ljust(PAGE_WIDTH)

            assert cells(lines[top]).strip() == calendar.month_name[month], lines[top]
            grid = [[0] * 7 for _ in range(6)]
            for row in range(7):
                text = cells(lines[top + 1 + row])
                assert text[:2] == WEEKDAYS[row], text
                for column in range(6):
                    day = text[2 + 3 * column + 1:2 + 3 * column + 3].strip()
                    grid[column][row] = int(day) if day else 0
            weeks_line = cells(lines[top + 8])
            weeks = [weeks_line[2 + 3 * c + 1:2 + 3 * c + 3].strip() for c in range(6)]
            columns = [column for column in grid if any(column)]
            assert grid[len(columns):] == [[0] * 7] * (6 - len(columns))
            assert all(weeks[len(columns):][i] == "" for i in range(6 - len(columns)))
            pages[month] = (columns, [int(week) for week in weeks[:len(columns)]])
    return pages


def python_weeks(year, month):
    return [list(week) for week in calendar.Calendar(0).monthdayscalendar(year, month)]


def iso_weeks(year, month, columns):
    """The ISO week of each column's Thursday, from the ordinal of the 1st."""
    first = datetime.date(year, month, 1)
    offset = first.weekday()  # 0 = Monday
    weeks = []
    for column in range(len(columns)):
        thursday = first.toordinal() - offset + 7 * column + 3
        if thursday > datetime.date.max.toordinal():
            weeks.append(None)  # the first week of the year 10000, which datetime cannot name
        else:
            weeks.append(datetime.date.fromordinal(thursday).isocalendar()[1])
    return weeks


def ncal_weeks(ncal, year, month):
    env = dict(os.environ, LANG="C", LC_ALL="C")
    done = subprocess.run([ncal, "-h", "-M", str(month), str(year)], capture_output=True,
                          env=env, check=True)
    lines = done.stdout.decode("ascii").split("\n")
    grid = [[0] * 7 for _ in range(6)]
    for row in range(7):
        text = lines[1 + row].ljust(PAGE_WIDTH)
        assert text[:2] == NCAL_WEEKDAYS[row], text
        for column in range(6):
            day = text[2 + 3 * column + 1:2 + 3 * column + 3].strip()
            grid[column][row] = int(day) if day else 0
    return [column for column in grid if any(column)]


def main():
    cal = sys.argv[1]
    ncal = sys.argv[2] if len(sys.argv) > 2 else "ncal"
    failures = 0
    against_ncal = 0
    for year in SAMPLE:
        pages = program_pages(cal, year)
        for month in range(1, 13):
            columns, weeks = pages[month]
            expected = python_weeks(year, month)
            if columns != expected:
                print(f"FAIL: {month}/{year}: {columns} but calendar gives {expected}")
                failures += 1
            expected_weeks = iso_weeks(year, month, columns)
            if any(e is not None and e != w for e, w in zip(expected_weeks, weeks)):
                print(f"FAIL: {month}/{year}: weeks {weeks} but datetime gives {expected_weeks}")
                failures += 1
            if year >= 1753:
                reference = ncal_weeks(ncal, year, month)
                if columns != reference:
                    print(f"FAIL: {month}/{year}: {columns} but ncal -M gives {reference}")
                    failures += 1
        if year >= 1753:
            against_ncal += 1
    print(f"{len(SAMPLE)} years from {SAMPLE[0]} to {SAMPLE[-1]} against Python's calendar and "
          f"ISO weeks; {against_ncal} of them, from 1753 on, against ncal -M")
    if failures:
        print(f"{failures} page(s) disagree")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
