#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every C++ source of the tree is named by the CMakeLists.txt of its folder or of one above it.

The build lists its sources by name, so a new file that no list names would never be compiled:
a test file would go unrun without a sound. The fuzz targets are named by their stem.
"""
import os
import sys

root = sys.argv[1]
files = sorted(
    os.path.relpath(os.path.join(folder, name), root)
    for top in ("src", "tests", "bench", "fuzz")
    for folder, _, names in os.walk(os.path.join(root, top))
    for name in names
    if name.endswith(".cpp")
)
if not files:
    sys.exit("no C++ sources under " + root)


def named_in(folder, path):
    """Whether the CMakeLists.txt of `folder`, if any, names `path`."""
    lists = os.path.join(root, folder, "CMakeLists.txt")
    if not os.path.exists(lists):
        return False
    with open(lists, encoding="utf-8") as text:
        words = text.read().replace("(", " ").replace(")", " ").split()
    name = os.path.relpath(path, folder or ".")
    stem = name[: -len(".cpp")]
    return any(w == name or w.endswith("/" + name) or w == stem for w in words)


unlisted = []
for path in files:
    folder = os.path.dirname(path)
    while not named_in(folder, path):
        if not folder:
            unlisted.append(path)
            break
        folder = os.path.dirname(folder)

for line in unlisted:
    print("no CMakeLists.txt names " + line)
sys.exit(1 if unlisted else 0)
