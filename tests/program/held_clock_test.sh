#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The held clock that the tests of the real program run under: the wall clock stands at the moment
# named, whichever it is; the monotonic clock runs, so timers tick; file times stay real, both
# those read and those written, so that no cache written meanwhile carries the moment; a moment
# that is not one is refused.
set -euo pipefail
usage="usage: $0 HELD_CLOCK FILE_TIMES_PROBE"
held_clock=${1:?$usage}
probe=${2:?$usage}
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
python=/usr/bin/python3

for moment in "2027-01-01 00:00:05" "2028-02-29 12:00:00" "2027-12-31 23:59:59"; do
  [ "$(DAYVANE_HELD_MOMENT=$moment "$held_clock" --moment)" = "$moment" ] ||
    fail "--moment does not print $moment"
  shown=$(DAYVANE_HELD_MOMENT=$moment "$held_clock" date '+%F %T')
  [ "$shown" = "$moment" ] || fail "at $moment the command's clock reads $shown"
  # Still the moment half a second later by the monotonic clock, which runs on.
  moved=$(DAYVANE_HELD_MOMENT=$moment timeout 10 "$held_clock" "$python" -c '
import time
wall, monotonic = time.time(), time.monotonic()
while time.monotonic() - monotonic < 0.5:
    pass
print(time.time() - wall)')
  [ "$moved" = 0.0 ] || fail "at $moment the wall clock moved by $moved s in half a second"
  echo "at $moment: the clock stands, the monotonic clock runs"
done

# A file's times set to "now" under the held clock are the real time, on the disk and as stat()
# and fstat() read them there, as a cache writer such as fontconfig sets and reads them.
touch -d @0 "$workdir/written"
before=$(date +%s)
read_back=$(DAYVANE_HELD_MOMENT="2027-01-01 00:00:05" "$held_clock" "$probe" "$workdir/written" |
  sort -u)
written=$(stat -c %Y "$workdir/written")
{ [ "$written" -ge "$before" ] && [ "$written" -le "$(date +%s)" ]; } ||
  fail "a file's time set to now under the held clock is $written, not the real time"
[ "$read_back" = "$written" ] ||
  fail "under the held clock, stat() and fstat() read the file's time as $read_back, not $written"
echo "file times stay real"

# The default is a real moment, and what is not a moment is refused before anything runs.
"$held_clock" --moment | grep -Eqx '[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}' ||
  fail "the default moment is not written YYYY-MM-DD HH:MM:SS"
for moment in "2027-02-29 12:00:00" "2027-01-01" "tomorrow" "2027-01-01 24:00:00"; do
  status=0
  error=$(DAYVANE_HELD_MOMENT=$moment "$held_clock" touch "$workdir/not-run" 2>&1) || status=$?
  { [ "$status" -eq 2 ] && [ ! -e "$workdir/not-run" ] &&
    [ "$error" = "held_clock.sh: the moment \"$moment\" is not a time written YYYY-MM-DD HH:MM:SS" ]; } ||
    fail "the moment \"$moment\" gave status $status and \"$error\""
done
echo "what is not a moment is refused"
