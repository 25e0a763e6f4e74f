#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program leaves the choice of platform to Qt. In a Wayland session that also offers an X
# server (as XWayland does; Xvfb stands in for it here), it becomes a Wayland client when Qt's
# Wayland plugin is installed, and an X client at the designed position when it is not. The
# missing plugin is made real with a qt.conf beside a copy of the program, pointing at a plugin
# folder without the Wayland platform plugin.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/weston_session.sh"
source "$here/../x11/xvfb_server.sh"

start_weston
shoot_desktop
start_xvfb_server 1280x800x24
started_pids+=("$xvfb_server_pid")
x_display=$xvfb_display

# run_in_session PROGRAM LOG: the program as a Wayland desktop starts it, with no platform named;
# without Qt's own decorations on Wayland, so that the surface is the client area (see
# real_window_under_weston.sh).
run_in_session() {
  DISPLAY=$x_display XDG_SESSION_TYPE=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
    "$held_clock" "$1" >"$workdir/$2" 2>&1 &
  started_pids+=($!)
}

# on_x: the geometry of the mapped X window "Dayvane", or nothing.
on_x() {
  xwininfo -display "$x_display" -name Dayvane 2>/dev/null |
    awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
      /^  Width:/ {w=$2} /^  Height:/ {h=$2} /IsViewable/ {v=1} END {if (v) print x, y, w, h}'
}

# on_wayland: where the compositor's scene graph places the mapped window "Dayvane", or nothing.
on_wayland() {
  scene_graph "$workdir/scene"
  $python "$here/scene_graph.py" Dayvane <"$workdir/scene" 2>/dev/null || true
}

# wait_for_window: "wayland SIZE" (as a picture of the output shows the window) or
# "x GEOMETRY", whichever shows the main window first.
wait_for_window() {
  local found
  for _ in $(seq 100); do
    if [ -n "$(on_wayland)" ]; then
      echo "wayland $(shown_windows Dayvane)"
      return
    fi
    found=$(on_x)
    [ -n "$found" ] && { echo "x $found"; return; }
    sleep 0.2
  done
  echo "nowhere"
}

# With the plugin installed.
run_in_session "$program" program-with-plugin.log
where=$(wait_for_window)
echo "with the Wayland plugin: $where"
[ "$where" = "wayland 199 x 603" ] || fail "with the Wayland plugin the window is $where"
[ -z "$(on_x)" ] || fail "with the Wayland plugin a window appeared on X too"
kill "${started_pids[-1]}"
wait "${started_pids[-1]}" 2>/dev/null || true
for _ in $(seq 50); do
  [ -z "$(on_wayland)" ] && break
  sleep 0.2
done

# Without it: every plugin folder of the system but the platforms, of which only X11's.
xcb_plugins=(/usr/lib/*/qt6/plugins/platforms/libqxcb.so)
system_plugins=$(dirname "$(dirname "${xcb_plugins[0]}")")
mkdir -p "$workdir/without/plugins/platforms"
for folder in "$system_plugins"/*; do
  [ "$(basename "$folder")" = platforms ] || ln -s "$folder" "$workdir/without/plugins/"
done
ln -s "$system_plugins/platforms/libqxcb.so" "$workdir/without/plugins/platforms/"
cp "$program" "$workdir/without/dayvane"
printf '[Paths]\nPlugins = %s\n' "$workdir/without/plugins" >"$workdir/without/qt.conf"
run_in_session "$workdir/without/dayvane" program-without-plugin.log
where=$(wait_for_window)
echo "without the Wayland plugin: $where"
[ "$where" = "x 704 99 199 603" ] || fail "without the Wayland plugin the window is $where"
[ -z "$(on_wayland)" ] || fail "without the Wayland plugin a window appeared on Wayland too"
