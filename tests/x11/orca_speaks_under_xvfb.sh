#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on Xvfb with a private session bus and the accessibility bus, and Orca, the
# screen reader, with its speech off and its debug log written; keys drive the program and the
# log tells what Orca spoke (tests/accessibility/orca_speaks.py), in English and in Russian.
set -euo pipefail
program=$1
here=$(dirname "$0")

# Orca will not start while it sees another screen reader process of the same user, even one of
# another session. The whole test runs in a PID namespace of its own, where it sees only its own
# processes, so that no other run on the machine (another test, a Debian chroot's) meets it.
# Making one needs root; without it, an Orca that meets another is told apart from a failure.
# unshare's --mount-proc first makes every mount of the new mount namespace private, which fails
# where / is no mount point, as in a chroot; there the new namespace makes its /proc alone private
# and mounts its own proc over it.
own_proc='mount --make-private /proc && mount -t proc proc /proc && exec "$@"'
if [ "$$" -ne 1 ] && [ -z "${DAYVANE_ORCA_RUN:-}" ] && [ "$(id -u)" -eq 0 ]; then
  if unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
    exec unshare --pid --fork --mount-proc --kill-child bash "$0" "$@"
  elif unshare --pid --fork --mount --propagation unchanged --kill-child \
    sh -c "$own_proc" sh true 2>/dev/null; then
    exec unshare --pid --fork --mount --propagation unchanged --kill-child \
      sh -c "$own_proc" sh bash "$0" "$@"
  fi
fi

# Orca 48 keeps what it learnt of an object (a cell's row and column among it) under the identity
# of the Python object that stood for it, and Python hands a freed identity to the next object
# made: at times it reads a cell reached by an arrow in another cell's row, even with nothing else
# running. On Orca 48 and later a failed run gets one more, and both runs stay in the test's
# output. Orca 43 gets one run.
if [ -z "${DAYVANE_ORCA_RUN:-}" ]; then
  DAYVANE_ORCA_RUN=1 bash "$0" "$@" && exit 0
  orca_version=$(orca --version 2>/dev/null || true)
  if [[ $orca_version =~ ([0-9]+)\.[0-9]+ ]] && [ "${BASH_REMATCH[1]}" -ge 48 ]; then
    echo "=== $orca_version: the run once more"
    DAYVANE_ORCA_RUN=2 exec bash "$0" "$@"
  fi
  exit 1
fi
accessibility=$here/../accessibility
# shellcheck source=tests/accessibility/session_bus.sh
source "$accessibility/session_bus.sh"
source "$here/xvfb_server.sh"
python=/usr/bin/python3  # the system's, which has Orca and the accessibility bindings
workdir=$(mktemp -d)
started_pids=()
cleanup() {
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for log in "$workdir"/*.log; do
    echo "--- $log"
    tail -n 40 "$log"
  done
  exit 1
}

# Nothing of the caller's desktop is used: no settings, no running screen reader, Orca's own
# words in English.
export HOME=$workdir/home XDG_RUNTIME_DIR=$workdir/runtime XDG_CONFIG_HOME=$workdir/home/.config
mkdir -p "$HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8

start_xvfb_server 1024x768x24
started_pids+=("$xvfb_server_pid")
export DISPLAY=$xvfb_display

start_session_bus

"$python" "$accessibility/orca_line_buffered.py" --disable speech --user-prefs "$workdir/orca" \
  --debug-file "$workdir/orca-debug.log" >"$workdir/orca.log" 2>&1 &
started_pids+=($!)
orca_pid=$!
# Orca is ready once it listens for window activations, which it asks for after the focus.
ready="registering listener for: window:activate"
for _ in $(seq 600); do
  grep -q "$ready" "$workdir/orca-debug.log" 2>/dev/null && break
  if ! kill -0 "$orca_pid" 2>/dev/null; then
    grep -q "Another screen reader process is already running" "$workdir/orca.log" &&
      fail "Orca would not start beside another screen reader of this user on this machine," \
        "which only a PID namespace of the test's own hides, and making one needs root"
    fail "Orca ended by itself"
  fi
  sleep 0.1
done
grep -q "$ready" "$workdir/orca-debug.log" || fail "Orca did not start listening within 60 s"

export QT_QPA_PLATFORM=xcb
held_clock=$here/../program/held_clock.sh
"$python" "$accessibility/orca_speaks.py" "$workdir/orca-debug.log" "$workdir/program.log" \
  "$("$held_clock" --moment)" "$held_clock" "$program" || fail "what Orca spoke"
kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended by itself"
