# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared steps of the Wayland scripts, sourced by them: a private runtime folder, a headless
# weston on its own socket, and what the script starts, all ended on exit; the compositor's view
# of its windows and pictures of its output.
# Sets: workdir, XDG_RUNTIME_DIR, WAYLAND_DISPLAY, held_clock (the command that starts the
# program with its clock held).

# Both read by the sourcing scripts.
# shellcheck disable=SC2034
python=/usr/bin/python3  # the system's, which has the accessibility bindings
# shellcheck disable=SC2034
held_clock="$(dirname "${BASH_SOURCE[0]}")/../program/held_clock.sh"
workdir=$(mktemp -d)
started_pids=()
end_session() {
  local index
  for ((index = ${#started_pids[@]} - 1; index >= 0; index--)); do
    kill "${started_pids[index]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap end_session EXIT

# Also from inside a command substitution, the message and the logs reach the test's output.
fail() {
  {
    echo "FAIL: $*"
    for log in "$workdir"/*.log; do
      echo "--- $(basename "$log")"
      # Without the protocol messages, which only the checks read (libwayland 1.23 writes the
      # event queue before them and "#" for "@").
      grep -v '^\[[0-9.]*\] *\({[^}]*} *\)\?\(->\|[a-z_0-9]*[@#]\)' "$log" | tail -n 40 || true
    done
  } >&2
  exit 1
}

# Nothing of the caller's desktop is used: a private runtime folder, no display, no session bus.
export XDG_RUNTIME_DIR=$workdir/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_SESSION_TYPE QT_QPA_PLATFORM

# The output is drawn by the pixman renderer, so that it can be pictured: without a renderer named,
# weston's headless backend draws nothing (its no-op renderer). --debug offers the scene graph and
# the screenshots to any client.
start_weston() {
  local socket=dayvane-test
  weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1280 \
    --height=800 --idle-time=0 --no-config --debug >"$workdir/weston.log" 2>&1 &
  started_pids+=($!)
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "${started_pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start"
  export WAYLAND_DISPLAY=$socket
}

# scene_graph FILE: the compositor's own view of its windows.
scene_graph() {
  timeout 20 weston-debug scene-graph >"$1" 2>&1 || fail "no scene graph"
}

# screenshot FILE: a picture of the whole output, as a PNG file.
screenshot() {
  local folder
  folder=$(mktemp -d "$workdir/screenshot.XXXXXX")
  (cd "$folder" && timeout 20 weston-screenshooter) >"$workdir/screenshooter.log" 2>&1 ||
    fail "no screenshot of the output"
  local pictures=("$folder"/*.png)
  [ -f "${pictures[0]}" ] || fail "weston-screenshooter wrote no picture"
  mv "${pictures[0]}" "$1"
  rm -rf "$folder"
}

# shoot_desktop: $workdir/desktop.png, the output with the shell's background and panel drawn and
# nothing else, against which shown_window.py tells a window from the desktop. While the shell
# fades the output in at its start, the fade is a third view above them.
desktop_alone() {
  [ "$(grep -c '^[[:space:]]*View ' "$1")" -eq 2 ] && grep -q "background for output" "$1" &&
    grep -q "panel for output" "$1"
}
shoot_desktop() {
  for _ in $(seq 100); do
    scene_graph "$workdir/desktop-scene"
    desktop_alone "$workdir/desktop-scene" && break
    sleep 0.1
  done
  desktop_alone "$workdir/desktop-scene" || fail "the desktop never showed alone"
  screenshot "$workdir/desktop.png"
}

# shown_windows TITLE...: the size "WIDTH x HEIGHT" of each window, a line each, as a picture of
# the output shows it where the scene graph places it (shown_window.py), once the picture shows
# them all; nothing when it never does.
shown_windows() {
  for _ in $(seq 10); do
    scene_graph "$workdir/scene"
    screenshot "$workdir/screen.png"
    $python "$(dirname "${BASH_SOURCE[0]}")/shown_window.py" "$workdir/scene" \
      "$workdir/desktop.png" "$workdir/screen.png" "$@" 2>"$workdir/shown.log" && return
    sleep 0.5
  done
}
