#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/run_benchmarks.sh runs every benchmark even when one fails, tells each failure with its
# status after the ratios, and then exits 1: it runs here on a build folder of stand-ins, which
# print what a benchmark prints and end with the status each case gives them.
#
#   run_benchmarks_test.sh PROJECT_FOLDER
# shellcheck disable=SC2016 # the stand-ins expand their own variables
set -uo pipefail

project=${1:?usage: $0 PROJECT_FOLDER}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bench"

# stand_in NAME STATUS LINE...: a benchmark that prints the lines and ends with STATUS.
stand_in() {
  local name=$1 status=$2
  shift 2
  {
    echo '#!/bin/sh'
    printf 'echo "%s"\n' "$@"
    echo "exit $status"
  } >"$work/bench/$name"
  chmod +x "$work/bench/$name"
}

failures=0
# expect WHAT STATUS EXPECTED_OUTPUT: one run of the script on the stand-ins as they are.
expect() {
  local what=$1 want_status=$2 want_output=$3 output status=0
  output=$(bash "$project/bench/run_benchmarks.sh" "$work" 2>&1) || status=$?
  if [ "$output" != "$want_output" ] || [ "$status" != "$want_status" ]; then
    echo "FAIL: $what"
    diff <(printf '%s\nstatus %s\n' "$want_output" "$want_status") \
      <(printf '%s\nstatus %s\n' "$output" "$status") | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

stand_in dayvane_startup_bench 0 "timing the start-up" "start-up over one-label window: 1.50" \
  "start-up over bare window: 2.00"
stand_in dayvane_bench 0 "timing the arithmetic" "flatness: 1.01"
stand_in dayvane_handler_bench 0 'platform $QT_QPA_PLATFORM' "handler flatness: 1.10"
stand_in dayvane_cal_bench 0 "timing dayvane-cal" "cal over ncal: 0.90"
expect "every benchmark passes" 0 "== start-up
timing the start-up

== first-weekday arithmetic
timing the arithmetic

== press handlers
platform offscreen

== command line
timing dayvane-cal

start-up over one-label window: 1.50
flatness: 1.01
handler flatness: 1.10
cal over ncal: 0.90
start-up over bare window: 2.00"

# The first and the third fail: the second and the fourth still run, and their ratios stay.
stand_in dayvane_startup_bench 3 "timing the start-up" "start-up over bare window: 2.00"
stand_in dayvane_handler_bench 5 'platform $QT_QPA_PLATFORM'
expect "two benchmarks fail" 1 "== start-up
timing the start-up
start-up ended with status 3

== first-weekday arithmetic
timing the arithmetic

== press handlers
platform offscreen
press handlers ended with status 5

== command line
timing dayvane-cal

flatness: 1.01
cal over ncal: 0.90
start-up over bare window: 2.00
FAILED: start-up ended with status 3
FAILED: press handlers ended with status 5"

[ "$failures" -eq 0 ]
