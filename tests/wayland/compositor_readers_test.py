# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Wayland tests read of the compositor: its scene graph as weston 10, 14 and 16 write
it, pictures of its output as PNG files, and whether a picture shows a window where the scene
graph places it."""

import struct
import sys
import unittest
import zlib
from pathlib import Path
from tempfile import TemporaryDirectory

sys.path.insert(0, str(Path(__file__).parent))

import png_image  # noqa: E402
import scene_graph  # noqa: E402
import shown_window  # noqa: E402

# Weston 10 and 14 head a view with its surface's description and address, weston 16 with the
# description quoted; weston 16 names the output under the view's paint nodes. The information
# window is above the main window, the panel above both; the first view of weston 10 is the
# shell's fade at its start, without a description.
WESTON_10 = """\
Weston scene graph at 1600.170339694:

Output 0 (headless):
\tposition: (0, 0) -> (1280, 800)
\tmode: 1280x800@60.000Hz

Layer 0 (pos 0xffffffff):
\tView 0 (role (null), PID 0, surface ID 0, [no description available], 0x5555):
\t\tposition: (0, 0) -> (1280, 800)
\t\t[not opaque]
\t\talpha: 0.622764
\t\toutputs: 0 (headless) (primary)
\t\t[buffer not available]

Layer 3 (pos 0x80000000):
\tView 0 (role (null), PID 3360, surface ID 15, panel for output headless, 0x5556):
\t\tposition: (0, 0) -> (1280, 32)
\t\t[not opaque]
\t\toutputs: 0 (headless) (primary)
\t\t[buffer not available]

Layer 5 (pos 0x50000000):
\tView 0 (role xdg_toplevel, PID 3415, surface ID 20, top-level window 'Information about' \
of dayvane, 0x5557):
\t\tposition: (1025, 187) -> (1239, 483)
\t\t[fully opaque]
\t\toutputs: 0 (headless) (primary)
\t\t[buffer not available]
\tView 1 (role xdg_toplevel, PID 3415, surface ID 7, top-level window 'Dayvane' of dayvane, \
0x5558):
\t\tposition: (931, 108) -> (1130, 711)
\t\t[opaque: (931, 108) -> (1130, 711)]
\t\toutputs: 0 (headless) (primary)
\t\t[buffer not available]

Layer 6 (pos 0x2):
\tView 0 (role (null), PID 3360, surface ID 16, background for output headless, 0x5559):
\t\tposition: (0, 0) -> (1280, 800)
\t\t[fully opaque]
\t\toutputs: 0 (headless) (primary)
\t\t[buffer not available]
"""

WESTON_14 = """\
Layer 4 (pos 0x80000000):
\tView 0 (role (null), PID 12134, surface ID 15, panel for output headless, 0x5641):
\t\tposition: (0, 0) -> (1280, 32)
\t\t[not opaque]
\t\toutputs: 0 (headless) (primary)
\t\tSHM buffer
\t\t\tformat: 0x34325241 ARGB8888
\t\t\twidth: 1280, height: 32

Layer 5 (pos 0x50000000):
\tView 0 (role xdg_toplevel, PID 12141, surface ID 13, top-level window 'Dayvane' of dayvane, \
0x5642):
\t\tposition: (931, 108) -> (1130, 711)
\t\t[fully opaque]
\t\toutputs: 0 (headless) (primary)
\t\tSHM buffer
\t\t\tformat: 0x34325241 ARGB8888
\t\t\twidth: 199, height: 603
"""

WESTON_16 = """\
Layer 4 (pos 0x80000000):
\tView 2-1-1 (role none, PID 21522, 'panel for output headless'):
\t\tposition: (0, 0) -> (1280, 32)
\t\t[not opaque]
\t\tpaint nodes:
\t\t\tpaint node 0:2-1-1:
\t\t\t\toutput: 0 (headless) (primary)
\t\t\t\tBuffer to output transform: normal

\t\tSHM buffer
\t\t\twidth: 1280, height: 32

Layer 5 (pos 0x50000000):
\tView 3-2-1 (role xdg_toplevel, PID 21576, 'top-level window 'Information about' of dayvane'):
\t\tposition: (1025, 187) -> (1239, 483)
\t\t[not opaque]
\t\tpaint nodes:
\t\t\tpaint node 0:3-2-1:
\t\t\t\toutput: 0 (headless) (primary)
\t\t\t\tBuffer to output transform: normal

\t\tSHM buffer
\t\t\twidth: 214, height: 296
\tView 3-1-1 (role xdg_toplevel, PID 21576, 'top-level window 'Dayvane' of dayvane'):
\t\tposition: (931, 108) -> (1130, 711)
\t\t[not opaque]
\t\tpaint nodes:
\t\t\tpaint node 0:3-1-1:
\t\t\t\toutput: 0 (headless) (primary)
\t\t\t\tBuffer to output transform: normal

\t\tSHM buffer
\t\t\twidth: 199, height: 603
"""


def parsed(text):
    return scene_graph.views(text.splitlines(keepends=True))


class SceneGraphTest(unittest.TestCase):
    def test_each_weston_places_the_windows_whatever_their_opacity(self):
        for weston, text, information in (("10", WESTON_10, True), ("14", WESTON_14, False),
                                           ("16", WESTON_16, True)):
            with self.subTest(weston=weston):
                scene = parsed(text)
                self.assertEqual(scene_graph.toplevel(scene, "Dayvane").box, (931, 108, 1130, 711))
                found = scene_graph.toplevel(scene, "Information about")
                if information:
                    self.assertEqual(found.box, (1025, 187, 1239, 483))
                    self.assertLess(scene.index(found),
                                    scene.index(scene_graph.toplevel(scene, "Dayvane")))
                else:
                    self.assertIsNone(found)
                self.assertEqual([view.client_window for view in scene],
                                 [view.heading.startswith("role xdg_toplevel") for view in scene])

    def test_only_the_named_window_of_dayvane_is_taken(self):
        for weston, text in (("10", WESTON_10), ("16", WESTON_16)):
            with self.subTest(weston=weston):
                scene = parsed(text)
                self.assertIsNone(scene_graph.toplevel(scene, "Day"))
                self.assertIsNone(scene_graph.toplevel(scene, "Information"))
                other = parsed(text.replace("of dayvane", "of other"))
                self.assertIsNone(scene_graph.toplevel(other, "Dayvane"))

    def test_a_window_not_mapped_or_on_no_output_is_not_taken(self):
        opaque = "\t\t[fully opaque]\n"
        cases = (("not mapped", WESTON_14.replace(opaque, opaque + "\t\t[view is not mapped!]\n")),
                 ("on no output", WESTON_14.replace("\t\toutputs: 0 (headless) (primary)\n", "")))
        for case, text in cases:
            with self.subTest(case=case):
                self.assertIsNone(scene_graph.toplevel(parsed(text), "Dayvane"))


def png_bytes(rows, channels, filters):
    """RGB or RGBA rows as a PNG file, each row filtered by the next of FILTERS in turn."""
    stride = len(rows[0]) * channels
    raw, prior = bytearray(), bytes(stride)
    for y, row in enumerate(rows):
        line = bytes(value for pixel in row for value in pixel)
        kind = filters[y % len(filters)]
        out = bytearray()
        for i, value in enumerate(line):
            left = line[i - channels] if i >= channels else 0
            up_left = prior[i - channels] if i >= channels else 0
            predicted = (0, left, prior[i], (left + prior[i]) // 2,
                         png_image.paeth(left, prior[i], up_left))[kind]
            out.append((value - predicted) & 255)
        raw += bytes([kind]) + out
        prior = line

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    colour = {3: 2, 4: 6}[channels]
    return (png_image.SIGNATURE +
            chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, colour, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b""))


class PngImageTest(unittest.TestCase):
    def test_every_filter_in_rgb_and_rgba(self):
        for channels in (3, 4):
            rows = [[tuple((x * 37 + y * 11 + c * 101) % 256 for c in range(channels))
                     for x in range(7)] for y in range(10)]
            with self.subTest(channels=channels), TemporaryDirectory() as folder:
                path = Path(folder) / "picture.png"
                path.write_bytes(png_bytes(rows, channels, [0, 1, 2, 3, 4]))
                image = png_image.read_png(path)
                self.assertEqual((image.width, image.height), (7, 10))
                self.assertEqual([[image.pixel(x, y) for x in range(7)] for y in range(10)],
                                 [[pixel[:3] for pixel in row] for row in rows])

    def test_what_it_cannot_read_is_refused(self):
        rows = [[(1, 2, 3)] * 4] * 4
        header = struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0)
        interlaced = png_bytes(rows, 3, [0]).replace(header, header[:-1] + b"\x01")
        for case, data in (("not a PNG file", b"GIF89a" + bytes(20)), ("interlaced", interlaced)):
            with self.subTest(case=case), TemporaryDirectory() as folder:
                path = Path(folder) / "picture.png"
                path.write_bytes(data)
                with self.assertRaises(ValueError):
                    png_image.read_png(path)


def picture(width, height, colour_at):
    rows = [bytearray(value for x in range(width) for value in colour_at(x, y))
            for y in range(height)]
    return png_image.Image(width, height, 3, rows)


def desktop_colour(x, y):
    return (100 + (x * 7 + y * 3) % 20, 90, 80)


# A small output: the panel along the top, the main window at (10, 8) 12 x 9, and a window above
# it at (18, 12) 6 x 4, each drawn in two colours.
SCENE = parsed("""\
Layer 3 (pos 0x80000000):
\tView 0 (role (null), PID 1, surface ID 15, panel for output headless, 0x1):
\t\tposition: (0, 0) -> (40, 4)
\t\toutputs: 0 (headless) (primary)
Layer 5 (pos 0x50000000):
\tView 0 (role xdg_toplevel, PID 2, surface ID 20, top-level window 'Information about' \
of dayvane, 0x2):
\t\tposition: (18, 12) -> (24, 16)
\t\toutputs: 0 (headless) (primary)
\tView 1 (role xdg_toplevel, PID 2, surface ID 7, top-level window 'Dayvane' of dayvane, 0x3):
\t\tposition: (10, 8) -> (22, 17)
\t\toutputs: 0 (headless) (primary)
""")


def window_colour(x, y):
    return (20, 20, 20) if (x + y) % 5 == 0 else (239, 239, 239)


def screen(draw):
    """The output with the panel's clock moved on, both windows, and DRAW(x, y) for the main
    window's pixel (None for the desktop's)."""
    def colour_at(x, y):
        if y < 4:
            return (x * 5 % 256, 0, 0)
        if 18 <= x < 24 and 12 <= y < 16:
            return (0, 0, 200) if y != 13 else (250, 250, 250)
        if 10 <= x < 22 and 8 <= y < 17:
            drawn = draw(x, y)
            return drawn if drawn is not None else desktop_colour(x, y)
        return desktop_colour(x, y)
    return picture(40, 30, colour_at)


class ShownWindowTest(unittest.TestCase):
    desktop = picture(40, 30, desktop_colour)

    def judge(self, draw, title="Dayvane"):
        return shown_window.judge(SCENE, self.desktop, screen(draw), title)

    def test_a_drawn_window_is_shown_at_the_size_of_its_place(self):
        self.assertEqual(self.judge(window_colour), "12 x 9")
        self.assertEqual(self.judge(window_colour, "Information about"), "6 x 4")

    def test_a_window_shown_otherwise_than_placed_is_not_shown(self):
        cases = (
            ("transparent", lambda x, y: None),
            ("blank", lambda x, y: (239, 239, 239)),
            ("drawn over its left half only", lambda x, y: window_colour(x, y) if x < 16 else None),
        )
        for case, draw in cases:
            with self.subTest(case=case), self.assertRaises(ValueError):
                self.judge(draw)

    def test_a_window_shown_beyond_its_place_is_not_shown(self):
        wider = screen(window_colour)
        for y in range(8, 17):
            wider.rows[y][22 * 3:23 * 3] = bytes((239, 239, 239))
        with self.assertRaises(ValueError):
            shown_window.judge(SCENE, self.desktop, wider, "Dayvane")

    def test_a_window_not_in_the_scene_graph_is_not_shown(self):
        with self.assertRaises(ValueError):
            self.judge(window_colour, "Year")


if __name__ == "__main__":
    unittest.main()
