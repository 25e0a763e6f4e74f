# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that read the program over the accessibility bus. Needs: workdir,
# started_pids and fail from the sourcing script.

# start_session_bus: a private session bus, which starts the accessibility bus on demand; both
# end with it. Exports DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
  : "${workdir:?the sourcing script sets workdir}"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$workdir/bus" \
    >"$workdir/bus.log" 2>&1 &
  started_pids+=($!)
  for _ in $(seq 100); do
    [ -s "$workdir/bus" ] && break
    sleep 0.1
  done
  [ -s "$workdir/bus" ] || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$workdir/bus")
  export DBUS_SESSION_BUS_ADDRESS
}
