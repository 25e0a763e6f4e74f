#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a real X server, waits for the window titled "Dayvane", checks its
# client size and that the program keeps running.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/xvfb_session.sh"

start_xvfb
start_program program.log
main=$(window_id Dayvane)
read -r -a geometry <<<"$(window_geometry "$main")"
echo "window Dayvane: ${geometry[2]} x ${geometry[3]}"
{ [ "${geometry[2]}" = 199 ] && [ "${geometry[3]}" = 603 ]; } || fail "expected a client area of 199 x 603"
kill -0 "$last_program_pid" || fail "the program ended by itself"
