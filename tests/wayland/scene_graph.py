# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the compositor's scene graph, as `weston-debug scene-graph` writes it (weston 10 to 16),
from standard input.

  scene_graph.py TITLE   prints "X Y WIDTH HEIGHT", the place on the output of the mapped
                         top-level window TITLE of the application "dayvane"; exit 1 when
                         there is none

Weston heads a view "View 0 (role xdg_toplevel, PID 7, surface ID 3, top-level window 'Dayvane'
of dayvane, 0x5555)" up to weston 14 and "View 3-1-1 (role xdg_toplevel, PID 7, 'top-level
window 'Dayvane' of dayvane')" from weston 15 on, and names the outputs that show it on a line
"outputs: 0 (headless)" or, under its paint nodes, "output: 0 (headless)".
"""

import re
import sys
from dataclasses import dataclass

HEADING = re.compile(r"^\s+View \S+ \((.*)\):\s*$")
POSITION = re.compile(r"^\s+position: \((-?[\d.]+), (-?[\d.]+)\) -> \((-?[\d.]+), (-?[\d.]+)\)")
ON_AN_OUTPUT = re.compile(r"^\s+outputs?: \d+ \(")


@dataclass
class View:
    heading: str  # what weston says of it: its role, its client, its surface's description
    box: tuple = None  # (left, top, right, bottom) on the output, right and bottom excluded
    on_an_output: bool = False
    unmapped: bool = False

    @property
    def client_window(self):
        """A surface that a client gave a shell role, not one of the shell's own."""
        role = re.match(r"role ([^,]+),", self.heading)
        return bool(role) and role.group(1) not in ("(null)", "none")

    def is_toplevel(self, title, application="dayvane"):
        return self.heading.startswith("role xdg_toplevel,") and re.search(
            f"top-level window '{re.escape(title)}' of {re.escape(application)}(?:'|,|$)",
            self.heading) is not None

    @property
    def mapped(self):
        return self.box is not None and self.on_an_output and not self.unmapped


def views(lines):
    """Every view of the scene, the topmost first."""
    found = []
    current = None
    for line in lines:
        heading = HEADING.match(line)
        if heading:
            current = View(heading.group(1))
            found.append(current)
        elif not line[:1].isspace():
            current = None  # an output's or a layer's heading
        elif current is not None:
            position = POSITION.match(line)
            if position:
                current.box = tuple(round(float(value)) for value in position.groups())
            elif ON_AN_OUTPUT.match(line):
                current.on_an_output = True
            elif "not mapped" in line:
                current.unmapped = True
    return found


def toplevel(scene, title):
    """The mapped top-level window TITLE of dayvane among the views SCENE, or None."""
    return next((view for view in scene if view.is_toplevel(title) and view.mapped), None)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    view = toplevel(views(sys.stdin), argv[1])
    if view is None:
        print(f"no mapped window '{argv[1]}' of dayvane", file=sys.stderr)
        return 1
    left, top, right, bottom = view.box
    print(left, top, right - left, bottom - top)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
