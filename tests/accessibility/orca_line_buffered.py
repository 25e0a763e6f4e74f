# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the system's Orca with its arguments, its debug file written line by line, as the only
screen reader of its own session.

Orca writes its debug file through an ordinary buffered file, so that a reader sees what it
spoke only once a buffer fills or Orca ends. The test reads the file while Orca runs; the file
named by --debug-file is therefore opened line-buffered.

Orca refuses to start while any other Orca of the same user runs (it asks pgrep for processes
named "orca"), even one of another session. The test's Orca has its own session and
accessibility buses, where no other screen reader listens, so that question is answered with
none.
"""

import builtins
import runpy
import subprocess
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

    real_popen = subprocess.Popen

    def popen_alone_in_session(command, *rest, **named):
        if isinstance(command, str) and command.startswith("pgrep ") and command.endswith(
                "-x orca"):
            command = "true"
        return real_popen(command, *rest, **named)

    subprocess.Popen = popen_alone_in_session
    sys.argv = [ORCA] + arguments
    runpy.run_path(ORCA, run_name="__main__")


if __name__ == "__main__":
    main()
