# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared steps of the real-window scripts, sourced by them: a private Xvfb on a free display,
# the program started on it with its clock held, windows found by title, everything ended on exit.
# Sets: workdir, display, held_clock. Uses: program (the path of the program under test).

workdir=$(mktemp -d)
xvfb_pid=""
program_pids=()
end_session() {
  for pid in "${program_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap end_session EXIT

# Also from inside a command substitution, the message and the logs reach the test's output.
fail() {
  {
    echo "FAIL: $*"
    for log in "$workdir"/program*.log; do
      [ -s "$log" ] && { echo "--- $log"; cat "$log"; }
    done
  } >&2
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_server.sh"
held_clock="$(dirname "${BASH_SOURCE[0]}")/../program/held_clock.sh"

start_xvfb() {
  start_xvfb_server 1280x800x24
  xvfb_pid=$xvfb_server_pid
  display=$xvfb_display
  export DISPLAY=$display
}

# start_program LOG ARGUMENTS...: the program on the X server with the given command line, its
# clock held.
start_program() {
  local log=$1
  shift
  QT_QPA_PLATFORM=xcb "$held_clock" "${program:?the sourcing script sets program}" "$@" >"$workdir/$log" 2>&1 &
  program_pids+=($!)
  last_program_pid=$!
}

stop_program() {
  kill "$last_program_pid" 2>/dev/null || true
  wait "$last_program_pid" 2>/dev/null || true
}

# window_id TITLE: the id of the mapped top-level window with that title, waiting up to 20 s.
window_id() {
  local info=""
  for _ in $(seq 100); do
    info=$(xwininfo -name "$1" 2>/dev/null || true)
    grep -q 'Map State: IsViewable' <<<"$info" && break
    info=""
    sleep 0.2
  done
  [ -n "$info" ] || fail "no window titled \"$1\" appeared"
  awk '/Window id:/ {print $4; exit}' <<<"$info"
}

# window_geometry ID: "x y width height" of the window on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}'
}

# click ID X Y: a real left click at a point of the window's client area. A move that --sync
# waits for never comes when the pointer is already there, so then it only clicks.
click() {
  local geometry pointer
  read -r -a geometry <<<"$(window_geometry "$1")"
  local x=$((geometry[0] + $2)) y=$((geometry[1] + $3))
  pointer=$(xdotool getmouselocation --shell)
  if grep -qx "X=$x" <<<"$pointer" && grep -qx "Y=$y" <<<"$pointer"; then
    xdotool click 1
  else
    xdotool mousemove --sync "$x" "$y" click 1
  fi
}

# python3 of the system, which has the Debian modules the scripts use; read by the sourcing
# scripts.
# shellcheck disable=SC2034
python=/usr/bin/python3
