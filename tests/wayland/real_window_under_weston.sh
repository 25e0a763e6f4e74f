#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a Wayland client of a headless compositor (weston), with a private session
# bus that carries the accessibility bus. Checks, from the compositor's side, that the main window
# "Dayvane" of the application "dayvane" is mapped with a client area of 199 x 603 and the
# information window with one of 214 x 296, as a picture of the output shows them; over the
# accessibility bus, that "About Year"'s Press action opens the information window showing the
# year of the year box; and from the protocol the program spoke, that the information window
# names the main window as its parent.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../accessibility/session_bus.sh"
source "$here/weston_session.sh"

start_weston
shoot_desktop

start_session_bus

# Qt draws its own decorations where the compositor draws none, in the window's own colours, so
# that no picture tells them from the client area: without them, as on a compositor that draws
# them itself, the surface is the client area.
QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  WAYLAND_DEBUG=client "$held_clock" "$program" >"$workdir/program.log" 2>&1 &
started_pids+=($!)
program_pid=$!

$python "$here/about_year_over_atspi.py" "$("$held_clock" --moment)" || fail "over the accessibility bus"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"

# The compositor's own view of the windows: where its scene graph places each, and what a picture
# of its output shows there. A window appears once the program has drawn it: the scene graph is
# read again until both are there.
for _ in $(seq 50); do
  scene_graph "$workdir/scene"
  $python "$here/scene_graph.py" Dayvane <"$workdir/scene" >/dev/null 2>&1 &&
    $python "$here/scene_graph.py" "Information about" <"$workdir/scene" >/dev/null 2>&1 && break
  sleep 0.2
done
sizes=$(shown_windows Dayvane "Information about")
[ -n "$sizes" ] || { cat "$workdir/scene"; fail "the output does not show both windows"; }
{ read -r main_size; read -r information_size; } <<<"$sizes"
echo "compositor: window \"Dayvane\" of dayvane shown with a client area of $main_size"
echo "compositor: window \"Information about\" of dayvane shown with a client area of" \
  "$information_size"
[ "$main_size" = "199 x 603" ] || fail "the main window's client area is $main_size"
[ "$information_size" = "214 x 296" ] ||
  fail "the information window's client area is $information_size"

# The protocol as the program spoke it: which top-level carries which title, and the parent that
# the information window named. libwayland writes an object as "xdg_toplevel@15" up to 1.22 and
# as "xdg_toplevel#15" from 1.23 on (with the event queue before the arrow); both are read.
toplevel_of() {
  sed -n "s/.*-> \(xdg_toplevel[@#][0-9]*\)\.set_title(\"$1\").*/\1/p" "$workdir/program.log" |
    head -n 1
}
main=$(toplevel_of Dayvane)
information=$(toplevel_of "Information about")
{ [ -n "$main" ] && [ -n "$information" ]; } || fail "no titles in the protocol log"
parent=$(sed -n "s/.*-> $information\.set_parent(\(xdg_toplevel[@#][0-9]*\)).*/\1/p" \
  "$workdir/program.log" | tail -n 1)
echo "protocol: main window $main, information window $information with parent ${parent:-none}"
[ "$parent" = "$main" ] || fail "the information window's parent is not the main window"
