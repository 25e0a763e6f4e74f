# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests that read the program over the accessibility bus share: waiting for an object
to appear, walking the tree, finding the application and its showing windows, reading actions.
"""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401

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


def descendants(accessible, skip_cells=False):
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
