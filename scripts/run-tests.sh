#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a build tree's tests side by side and ends with the ten slowest, so that every run shows
# where the test time goes:
#
#   run-tests.sh BUILD_DIR JOBS [CTEST_ARGUMENT...]
#
# The exit status is ctest's.
set -uo pipefail

build=${1:?usage: $0 BUILD_DIR JOBS [CTEST_ARGUMENT...]}
jobs=${2:?usage: $0 BUILD_DIR JOBS [CTEST_ARGUMENT...]}
shift 2
log=$build/ctest.log

start=$SECONDS
(cd "$build" && ctest --output-on-failure -j "$jobs" "$@") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

# ctest's lines read "  12/683 Test #140: name ......   Passed    3.21 sec".
echo "[time] the ten slowest tests:"
sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9]+\.[0-9]+) sec$/\2 \1/p' "$log" |
  sort -rn | awk 'NR <= 10 { printf "[time] %7.2f s  %s\n", $1, $2 }'
echo "[time] tests: $((SECONDS - start)) s"
exit "$status"
