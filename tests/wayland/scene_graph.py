# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the compositor's scene graph (weston-debug scene-graph) from standard input.

  scene_graph.py TITLE   prints "WIDTH x HEIGHT" of the opaque part of the mapped top-level
                         window TITLE of the application "dayvane" (its client area, without
                         the decorations drawn around it); exit 1 when there is none
"""

import re
import sys


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    heading = f"top-level window '{argv[1]}' of dayvane,"
    in_view = False
    for line in sys.stdin:
        if line.lstrip().startswith("View "):
            in_view = heading in line
        elif in_view:
            opaque = re.search(r"\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]", line)
            if opaque:
                x1, y1, x2, y2 = map(int, opaque.groups())
                print(f"{x2 - x1} x {y2 - y1}")
                return 0
    print(f"no mapped window '{argv[1]}' of dayvane with an opaque area", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
