#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on Xvfb with a private session bus, which starts the accessibility bus on
# demand; a client reads the main window over that bus and presses the Russian flag, as a screen
# reader does.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../accessibility/session_bus.sh"
source "$here/xvfb_server.sh"
python=/usr/bin/python3  # the system's, which has the accessibility bindings
workdir=$(mktemp -d)
started_pids=()
cleanup() {
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1"
  for log in "$workdir"/*.log; do
    echo "--- $log"
    tail -n 40 "$log"
  done
  exit 1
}

# Nothing of the caller's desktop is used.
export XDG_RUNTIME_DIR=$workdir/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM

start_xvfb_server 1024x768x24
started_pids+=("$xvfb_server_pid")
export DISPLAY=$xvfb_display

start_session_bus

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$here/../program/held_clock.sh" "$program" \
  >"$workdir/program.log" 2>&1 &
started_pids+=($!)
program_pid=$!

$python "$here/flags_over_atspi.py" "$("$here/../program/held_clock.sh" --moment)" || fail "over the accessibility bus"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
