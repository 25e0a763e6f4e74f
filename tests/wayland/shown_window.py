# SPDX-License-Identifier: GPL-3.0-or-later
"""Tells from a picture of the compositor's output whether it shows a window where its scene
graph places it: the compositor's word that a window is mapped, checked against what it shows.

  shown_window.py SCENE DESKTOP.png SCREEN.png TITLE...
      for each TITLE, a line "WIDTH x HEIGHT": the size of the mapped top-level window TITLE of
      dayvane as SCREEN.png shows it, SCENE being the scene graph at that moment and DESKTOP.png
      the same output before the program started; exit 1 with the reason when it is not shown so

The window is shown when, of the pixels of its place that no view above it covers, nearly all
(MOST) differ from the bare desktop, in more than one colour (a drawn window, not a blank or a
transparent surface), and none of the pixels just around its place does (no part of it shown
outside the place that the compositor gives it). Pixels of other client windows and of any view
above are left out of both, since the desktop picture has none of them.
"""

import sys

import png_image
import scene_graph

MOST = 0.9
AROUND = 2  # pixels on each side


def covered_by(views, x, y):
    return any(left <= x < right and top <= y < bottom for left, top, right, bottom in views)


def judge(scene, desktop, screen, title):
    """The size WIDTH x HEIGHT of the window TITLE as SCREEN shows it, or raises ValueError."""
    view = scene_graph.toplevel(scene, title)
    if view is None:
        raise ValueError(f"the scene graph has no mapped window '{title}' of dayvane")
    index = scene.index(view)
    above = [other.box for other in scene[:index] if other.box]
    others = above + [other.box for other in scene[index + 1:] if other.box and other.client_window]
    left, top, right, bottom = view.box
    inside, changed, colours = 0, 0, set()
    around, changed_around = 0, 0
    for y in range(max(top - AROUND, 0), min(bottom + AROUND, screen.height)):
        for x in range(max(left - AROUND, 0), min(right + AROUND, screen.width)):
            within = left <= x < right and top <= y < bottom
            if covered_by(above if within else others, x, y):
                continue
            differs = screen.pixel(x, y) != desktop.pixel(x, y)
            if within:
                inside += 1
                changed += differs
                colours.add(screen.pixel(x, y))
            else:
                around += 1
                changed_around += differs
    if inside == 0:
        raise ValueError(f"the window '{title}' is wholly covered")
    if changed < MOST * inside:
        raise ValueError(f"the window '{title}' shows the desktop in {inside - changed} of the "
                         f"{inside} pixels of its place {view.box}")
    if len(colours) < 2:
        raise ValueError(f"the window '{title}' shows a single colour {colours.pop()}")
    if changed_around:
        raise ValueError(f"{changed_around} of the {around} pixels around the place {view.box} "
                         f"of the window '{title}' differ from the desktop")
    return f"{right - left} x {bottom - top}"


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    with open(argv[1], encoding="utf-8", errors="replace") as scene_file:
        scene = scene_graph.views(scene_file)
    desktop, screen = png_image.read_png(argv[2]), png_image.read_png(argv[3])
    if (desktop.width, desktop.height) != (screen.width, screen.height):
        sys.exit("the two pictures differ in size")
    try:
        sizes = [judge(scene, desktop, screen, title) for title in argv[4:]]
    except ValueError as error:
        print(error, file=sys.stderr)
        return 1
    print("\n".join(sizes))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
