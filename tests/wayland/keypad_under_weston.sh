#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a Wayland client of a headless compositor (weston), which shows a new
# window without activating it: the year keypad, opened in Russian over the accessibility bus,
# shows the Russian prompt and "Отмена" all the same. Prints whether the program asked for the
# keypad's activation through xdg-activation, where the compositor offers it.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../accessibility/session_bus.sh"
source "$here/weston_session.sh"

start_weston

start_session_bus

QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=client \
  "$held_clock" "$program" >"$workdir/program.log" 2>&1 &
started_pids+=($!)
program_pid=$!

$python "$here/keypad_in_russian_over_atspi.py" || fail "over the accessibility bus"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"

if grep -q 'wl_registry[@#][0-9]*\.global(.*"xdg_activation_v1"' "$workdir/program.log"; then
  requests=$(grep -c -- '-> xdg_activation_v1[@#][0-9]*\.activate(' "$workdir/program.log" || true)
  echo "compositor offers xdg-activation; activations asked for: $requests"
else
  echo "compositor offers no xdg-activation"
fi
