# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the year keypad in Russian over the accessibility bus and reads what it shows.

Finds the application "dayvane" and its main window "Dayvane", presses the Russian flag through
its Press action, then the keypad button ("ВВЕДИТЕ ГОД"), and waits until the window "Year"
shows the prompt "Введите год:" and a push button "Отмена". A compositor that shows a window
without activating it must still get the keypad in that state. Exit status 0 when all of it
holds; the first failure is printed.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_client import (  # noqa: E402
    Atspi, actions, application, descendants, fail, showing_window, wait_for)


def by_name(window, role, name):
    return next((o for o in descendants(window, skip_cells=True)
                 if o.get_role() == role and o.get_name() == name), None)


def press(control, what):
    names = actions(control)
    if "Press" not in names:
        fail(f"{what} has no Press action, only {names}")
    control.get_action_iface().do_action(names.index("Press"))
    print(f"{what}: Press")


def main():
    Atspi.init()
    app = wait_for('the application "dayvane"', lambda: application("dayvane"))
    main_window = wait_for('the window "Dayvane"', lambda: showing_window(app, "Dayvane"))

    russian = wait_for("the Russian flag", lambda: by_name(
        main_window, Atspi.Role.PUSH_BUTTON, "SELECT RUSSIAN LANGUAGE"))
    press(russian, "the Russian flag")
    wait_for('the caption "Год:"', lambda: by_name(main_window, Atspi.Role.LABEL, "Год:"))

    keypad_button = wait_for('the keypad button "ВВЕДИТЕ ГОД"', lambda: by_name(
        main_window, Atspi.Role.PUSH_BUTTON, "ВВЕДИТЕ ГОД"))
    press(keypad_button, "the keypad button")

    keypad = wait_for('the window "Year"', lambda: showing_window(app, "Year"))
    texts = sorted({f"{o.get_role_name()} \"{o.get_name()}\"" for o in descendants(keypad)
                    if o.get_name() and o.get_role() in (Atspi.Role.LABEL, Atspi.Role.PUSH_BUTTON)})
    print("keypad: " + ", ".join(texts))
    for role, name in ((Atspi.Role.LABEL, "Введите год:"), (Atspi.Role.PUSH_BUTTON, "Отмена")):
        wait_for(f'"{name}" in the keypad', lambda: by_name(keypad, role, name))
    print('keypad: prompt "Введите год:" and button "Отмена"')
    active = keypad.get_state_set().contains(Atspi.StateType.ACTIVE)
    print(f"keypad {'is' if active else 'is not'} the active window")
    return 0


if __name__ == "__main__":
    sys.exit(main())
