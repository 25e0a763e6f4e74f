# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that need a private X server. Needs: workdir and fail from the sourcing
# script.

# start_xvfb_server SCREEN: Xvfb with a screen of that size and depth (1280x800x24) on a free
# display: the server picks the number itself and writes it out once it accepts clients. Sets
# xvfb_server_pid and xvfb_display. The server never resets: by default it resets each time its
# last client leaves (a window lookup, the accessibility bus launcher), and a client connecting
# in that moment is refused ("could not connect to display").
start_xvfb_server() {
  : "${workdir:?the sourcing script sets workdir}"
  Xvfb -displayfd 3 -noreset -screen 0 "$1" -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
  xvfb_server_pid=$!
  for _ in $(seq 100); do
    [ -s "$workdir/display" ] && break
    kill -0 "$xvfb_server_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$workdir/display" ] || { cat "$workdir/xvfb.log"; fail "Xvfb did not start"; }
  # shellcheck disable=SC2034  # read by the sourcing script
  xvfb_display=":$(head -n 1 "$workdir/display")"
}
