#!/usr/bin/env bash
# Starts the real program on a real X server, waits for the window titled "Dayvane", checks its
# client size and ends it.
set -euo pipefail
program=$1
workdir=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# The server picks a free display number itself and writes it out once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$workdir/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$workdir/display" ]; then
  echo "Xvfb did not start"
  cat "$workdir/xvfb.log"
  exit 1
fi
display=":$(head -n 1 "$workdir/display")"

DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" >"$workdir/program.log" 2>&1 &
program_pid=$!

info=""
for _ in $(seq 100); do
  info=$(xwininfo -display "$display" -name Dayvane 2>/dev/null || true)
  [ -n "$info" ] && break
  sleep 0.2
done
if [ -z "$info" ]; then
  echo "no window titled Dayvane appeared"
  cat "$workdir/program.log"
  exit 1
fi
width=$(awk '/^  Width:/ {print $2}' <<<"$info")
height=$(awk '/^  Height:/ {print $2}' <<<"$info")
echo "window Dayvane: ${width} x ${height}"
if [ "$width" != 199 ] || [ "$height" != 603 ]; then
  echo "expected a client area of 199 x 603"
  exit 1
fi
kill -0 "$program_pid" || { echo "the program ended by itself"; cat "$workdir/program.log"; exit 1; }
