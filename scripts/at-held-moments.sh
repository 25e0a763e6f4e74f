#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests of the clock (label "clock": every test that starts the real program, and
# dayvane-cal's tests of "today") of a build tree once at each of several moments, the program's
# clock held there (tests/program/held_clock.sh), and prints one verdict line a moment:
#
#   at-held-moments.sh BUILD_DIR JOBS [MOMENT...]     MOMENT: "YYYY-MM-DD HH:MM:SS"
#
# Without moments, at the year's first and last second, the ends of its halves, a day in March
# and a leap day. The exit status is 0 when every moment passed.
set -uo pipefail

build=${1:?usage: $0 BUILD_DIR JOBS [MOMENT...]}
jobs=${2:?usage: $0 BUILD_DIR JOBS [MOMENT...]}
shift 2
moments=("$@")
if [ ${#moments[@]} -eq 0 ]; then
  moments=("2027-01-01 00:00:05" "2027-03-14 12:00:00" "2027-06-30 23:59:58"
    "2027-07-01 12:00:00" "2028-02-29 12:00:00" "2027-12-31 23:59:59")
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=()
for moment in "${moments[@]}"; do
  start=$SECONDS
  (cd "$build" && DAYVANE_HELD_MOMENT=$moment ctest --output-on-failure -j "$jobs" -L clock) \
    >"$log" 2>&1
  status=$?
  summary=$(grep -E '^[0-9]+% tests passed' "$log" || echo "no tests ran")
  if [ "$status" -eq 0 ] && grep -q '^100% tests passed' "$log"; then
    echo "at $moment: passed: $summary ($((SECONDS - start)) s)"
  else
    cat "$log"
    echo "at $moment: FAILED: $summary ($((SECONDS - start)) s)"
    failed+=("$moment")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "failed at: ${failed[*]}"; exit 1; }
