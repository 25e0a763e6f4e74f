#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one moment at which every test that starts the real program holds its clock, and the way
# it is held:
#
#   held_clock.sh COMMAND [ARGUMENT...]   runs COMMAND (it replaces this script, so its process is
#                                         the one started) with its clock held at the moment
#   held_clock.sh --moment                prints the moment, "YYYY-MM-DD HH:MM:SS", local time
#
# DAYVANE_HELD_MOMENT chooses another moment, so that the same tests run at any moment
# (scripts/at-held-moments.sh). Only the command's wall clock stands still, through libfaketime:
# its monotonic clock runs, so its timers tick, and file times stay real, those it reads and those
# it sets to "now", so that a cache the command writes (fontconfig's) carries the real time.
# Whatever the tests expect of the date or the time they take from --moment.
set -euo pipefail

moment=${DAYVANE_HELD_MOMENT:-2026-03-14 09:05:03}
if ! [[ $moment =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] ||
  ! date -d "$moment" >/dev/null 2>&1; then
  echo "held_clock.sh: the moment \"$moment\" is not a time written YYYY-MM-DD HH:MM:SS" >&2
  exit 2
fi
if [ "${1:-}" = --moment ]; then
  echo "$moment"
  exit 0
fi
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...] | --moment" >&2; exit 2; }

library=
for candidate in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
  [ -f "$candidate" ] && { library=$candidate; break; }
done
[ -n "$library" ] || { echo "held_clock.sh: libfaketime is missing (Debian package faketime)" >&2; exit 2; }

# AddressSanitizer refuses to start when a preloaded library comes before its runtime; that check
# is off for a library that only answers the clock.
exec env LD_PRELOAD="$library${LD_PRELOAD:+:$LD_PRELOAD}" FAKETIME="$moment" \
  FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 FAKE_UTIME=1 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$@"
