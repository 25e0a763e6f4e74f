# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the main window over the accessibility bus as a screen reader does, and presses a flag.

Usage: flags_over_atspi.py MOMENT   (the program's held clock, "YYYY-MM-DD HH:MM:SS")

Prints every named or described object of the window "Dayvane" of the application "dayvane"
(role, name, description, actions); checks that the day grid's second row, Tuesday, holds in its
second column the day of the moment's month that falls there; checks that the two
flags are push buttons named "SELECT RUSSIAN LANGUAGE" and "SELECT ENGLISH LANGUAGE" with a
Press action, presses the Russian flag through that action and waits until the year box's caption
reads "Год:". Exit status 0 when all of it holds; the first failure is printed.
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_client import (  # noqa: E402
    Atspi, actions, application, descendants, fail, showing_window, wait_for)


def print_table(window):
    print("role | name | description | actions")
    for obj in descendants(window, skip_cells=True):
        name, description = obj.get_name(), obj.get_description()
        if not name and not description and obj.get_role() != Atspi.Role.STATUS_BAR:
            continue
        print(f"{obj.get_role_name()} | {name} | {description} | {', '.join(actions(obj))}")


def by_name(window, role, name):
    return next((o for o in descendants(window, skip_cells=True) if o.get_role() == role and o.get_name() == name),
                None)


def main():
    Atspi.init()
    app = wait_for('the application "dayvane"', lambda: application("dayvane"))
    window = wait_for('the window "Dayvane"', lambda: showing_window(app, "Dayvane"))
    print_table(window)

    day_grid = by_name(window, Atspi.Role.TABLE, "SELECT DAY")
    if day_grid is None:
        fail('no table "SELECT DAY"')
    table = day_grid.get_table_iface()
    header = table.get_row_header(1)
    cell = table.get_accessible_at(1, 2)
    print(f'day grid, row 1, column 2 reads: "{header.get_name()}, {cell.get_name()}"')
    # The page starts with the 1st in the first column, in the row of its weekday (Monday at the
    # top): the second column's Tuesday is the 10th less that weekday.
    moment = datetime.datetime.strptime(sys.argv[1], "%Y-%m-%d %H:%M:%S")
    tuesday = 10 - moment.date().replace(day=1).isoweekday()
    if (header.get_name(), cell.get_name()) != ("TU", str(tuesday)):
        fail(f'the page of {moment:%B %Y} has "TU, {tuesday}" there')

    flags = {}
    for name in ("SELECT RUSSIAN LANGUAGE", "SELECT ENGLISH LANGUAGE"):
        flag = by_name(window, Atspi.Role.PUSH_BUTTON, name)
        if flag is None:
            fail(f'no push button "{name}"')
        if "Press" not in actions(flag):
            fail(f'"{name}" has no Press action: {actions(flag)}')
        print(f'flag: push button "{name}", actions {actions(flag)}')
        flags[name] = flag

    russian = flags["SELECT RUSSIAN LANGUAGE"]
    russian.get_action_iface().do_action(actions(russian).index("Press"))
    wait_for('the caption "Год:"', lambda: by_name(window, Atspi.Role.LABEL, "Год:"))
    print('after pressing the Russian flag: label "Год:" found')
    wait_for('the flag "ВЫБРАТЬ РУССКИЙ ЯЗЫК"',
             lambda: by_name(window, Atspi.Role.PUSH_BUTTON, "ВЫБРАТЬ РУССКИЙ ЯЗЫК"))
    print_table(window)


if __name__ == "__main__":
    main()
