# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the running program over the accessibility bus, as a screen reader would.

Usage: about_year_over_atspi.py MOMENT   (the program's held clock, "YYYY-MM-DD HH:MM:SS")

Finds the application "dayvane", checks that its main window "Dayvane" is showing with a client
area of 199 x 603 and that the year box holds the moment's year, presses "About Year" through
its Press action and waits until the information window shows that year in its upper table
(" 2026" for 2026). Exit status 0 when all of it holds; the first failure is printed.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_client import (  # noqa: E402
    Atspi, application, descendants, fail, showing_window, wait_for)


def main():
    held_year = int(sys.argv[1].split("-")[0])
    Atspi.init()
    app = wait_for('the application "dayvane"', lambda: application("dayvane"))
    main_window = wait_for('the window "Dayvane"', lambda: showing_window(app, "Dayvane"))
    size = main_window.get_size()
    print(f"main window: \"{main_window.get_name()}\", client area {size.x} x {size.y}")
    if (size.x, size.y) != (199, 603):
        fail("the main window's client area is not 199 x 603")

    year_box = wait_for("the year box", lambda: next(
        (o for o in descendants(main_window) if o.get_role() == Atspi.Role.TEXT), None))
    year = Atspi.Text.get_text(year_box, 0, -1)
    print(f"year box: \"{year}\"")
    if year != str(held_year):
        fail(f"the year box holds \"{year}\", not the year of the moment {held_year}")

    button = wait_for('the button "About Year"', lambda: next(
        (o for o in descendants(main_window)
         if o.get_role() == Atspi.Role.PUSH_BUTTON and o.get_name() == "About Year"), None))
    names = [Atspi.Action.get_action_name(button, i)
             for i in range(Atspi.Action.get_n_actions(button))]
    if "Press" not in names:
        fail(f'"About Year" has no Press action, only {names}')
    Atspi.Action.do_action(button, names.index("Press"))
    print('"About Year": Press')

    information = wait_for('the window "Information about"',
                           lambda: showing_window(app, "Information about"))
    wanted = " " + year
    cell = wait_for(f'a cell "{wanted}" in the information window', lambda: next(
        (o for o in descendants(information)
         if o.get_role() == Atspi.Role.TABLE_CELL and o.get_name() == wanted), None))
    print(f"information window: cell \"{cell.get_name()}\"")
    return 0


if __name__ == "__main__":
    sys.exit(main())
