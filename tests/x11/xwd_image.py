# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads dumps written by xwd (24-bit TrueColor, 24 or 32 bits per pixel) without any library.

  xwd_image.py same A.xwd B.xwd X Y WIDTH HEIGHT   exit 0 when the rectangle is equal in both
  xwd_image.py png A.xwd OUT.png                   the dump as a PNG, to look at
"""

import struct
import sys
import zlib


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = (fields[7], fields[11],
                                                           fields[12], fields[19])
    if bits_per_pixel not in (24, 32) or depth not in (24, 32):
        sys.exit(f"{path}: {bits_per_pixel} bits per pixel at depth {depth} not handled")
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + step * width]
        pixels = (int.from_bytes(line[x:x + step], order) for x in range(0, len(line), step))
        rows.append([(p >> 16 & 255, p >> 8 & 255, p & 255) for p in pixels])
    return rows


def rectangle(rows, x, y, width, height):
    if y + height > len(rows) or x + width > len(rows[0]):
        sys.exit(f"the rectangle {x},{y} {width}x{height} leaves the "
                 f"{len(rows[0])}x{len(rows)} image")
    return [row[x:x + width] for row in rows[y:y + height]]


def write_png(rows, path):
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw)))
        f.write(chunk(b"IEND", b""))


def main(argv):
    if len(argv) == 8 and argv[1] == "same":
        x, y, width, height = map(int, argv[4:8])
        a = rectangle(read_xwd(argv[2]), x, y, width, height)
        b = rectangle(read_xwd(argv[3]), x, y, width, height)
        differing = sum(pa != pb for ra, rb in zip(a, b) for pa, pb in zip(ra, rb))
        print(f"{differing} of {width * height} pixels differ")
        return 0 if differing == 0 else 1
    if len(argv) == 4 and argv[1] == "png":
        write_png(read_xwd(argv[2]), argv[3])
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
