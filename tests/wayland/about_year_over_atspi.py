"""Drives the running program over the accessibility bus, as a screen reader would.

Finds the application "dayvane", checks that its main window "Dayvane" is showing with a client
area of 199 x 603, reads the year box, presses "About Year" through its Press action and waits
until the information window shows that year in its upper table (" 2026" for 2026).
Exit status 0 when all of it holds; the first failure is printed.
"""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Debian 12's bindings mark the action name reader deprecated without offering its successor.
warnings.filterwarnings("ignore", category=DeprecationWarning)

TIMEOUT = 30.0


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = find()
        except gi.repository.GLib.Error:
            found = None  # an object went away while it was read; look again
        if found is not None:
            return found
        time.sleep(0.2)
    fail(f"{what} not found within {TIMEOUT:.0f} s")


def children(accessible):
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield child


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def application(name):
    return next((a for a in children(Atspi.get_desktop(0)) if a.get_name() == name), None)


def showing_window(app, title):
    for window in children(app):
        if (window.get_name() == title and
                window.get_state_set().contains(Atspi.StateType.SHOWING)):
            return window
    return None


def main():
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
    if not year.lstrip("-").isdigit():
        fail("the year box holds no year")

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
