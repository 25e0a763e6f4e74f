"""Reads the main window over the accessibility bus as a screen reader does, and presses a flag.

Prints every named or described object of the window "Dayvane" of the application "dayvane"
(role, name, description, actions) and the day grid's first row headers; checks that the two
flags are push buttons named "SELECT RUSSIAN LANGUAGE" and "SELECT ENGLISH LANGUAGE" with a
Press action, presses the Russian flag through that action and waits until the year box's caption
reads "Год:". Exit status 0 when all of it holds; the first failure is printed.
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
        if found:
            return found
        time.sleep(0.2)
    fail(f"{what} not found within {TIMEOUT:.0f} s")


def children(accessible):
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield child


def descendants(accessible, skip_cells=True):
    for child in children(accessible):
        yield child
        if skip_cells and child.get_role() == Atspi.Role.TABLE:
            continue
        yield from descendants(child, skip_cells)


def application(name):
    return next((a for a in children(Atspi.get_desktop(0)) if a.get_name() == name), None)


def showing_window(app, title):
    for window in children(app):
        if (window.get_name() == title and
                window.get_state_set().contains(Atspi.StateType.SHOWING)):
            return window
    return None


def actions(accessible):
    action = accessible.get_action_iface()
    if action is None:
        return []
    return [action.get_action_name(i) for i in range(action.get_n_actions())]


def print_table(window):
    print("role | name | description | actions")
    for obj in descendants(window):
        name, description = obj.get_name(), obj.get_description()
        if not name and not description and obj.get_role() != Atspi.Role.STATUS_BAR:
            continue
        print(f"{obj.get_role_name()} | {name} | {description} | {', '.join(actions(obj))}")


def by_name(window, role, name):
    return next((o for o in descendants(window) if o.get_role() == role and o.get_name() == name),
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
