"""Runs the system's Orca with its arguments, its debug file written line by line.

Orca writes its debug file through an ordinary buffered file, so that a reader sees what it
spoke only once a buffer fills or Orca ends. The test reads the file while Orca runs; the file
named by --debug-file is therefore opened line-buffered.
"""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"


def main():
    arguments = sys.argv[1:]
    debug_file = arguments[arguments.index("--debug-file") + 1]
    real_open = builtins.open

    def open_line_buffered(file, mode="r", buffering=-1, *rest, **named):
        if file == debug_file and "w" in mode:
            buffering = 1
        return real_open(file, mode, buffering, *rest, **named)

    builtins.open = open_line_buffered
    sys.argv = [ORCA] + arguments
    runpy.run_path(ORCA, run_name="__main__")


if __name__ == "__main__":
    main()
