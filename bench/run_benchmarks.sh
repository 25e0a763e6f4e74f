#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of a build folder one after the other and passes their output on, holding
# back their ratio lines ("label: R") and printing them all together at the end, the start-up
# first and the lines given for information (against the bare window) last. A benchmark that
# fails does not stop the others: each failure is told where it happens and once more after the
# ratios, with its status, and the script then exits 1.
set -euo pipefail
build=${1:?usage: run_benchmarks.sh BUILD_FOLDER}

ratio_pattern='^(start-up over one-label window|start-up wall over one-label window|memory over one-label window)( \(offscreen\))?: |^(speedup at -5877606|flatness|overhead over bare day count|handler flatness|cal over ncal|cal flatness|span over ddiff|span memory over ddiff|add over dadd|add memory over dadd): '
information_pattern='^(start-up over bare window|memory over bare window): '
ratios=$(mktemp)
information=$(mktemp)
trap 'rm -f "$ratios" "$information"' EXIT
failures=()

# Passes a benchmark's output on and keeps its ratio lines back.
sort_lines() {
  local line
  while IFS= read -r line; do
    if [[ $line =~ $ratio_pattern ]]; then
      printf '%s\n' "$line" >>"$ratios"
    elif [[ $line =~ $information_pattern ]]; then
      printf '%s\n' "$line" >>"$information"
    else
      printf '%s\n' "$line"
    fi
  done
}

run() {
  echo "== $1"
  # Piped, the benchmarks see no terminal and print no colour codes.
  local code=0
  "${@:2}" 2>&1 | sort_lines || code=${PIPESTATUS[0]}
  if [ "$code" -ne 0 ]; then
    echo "$1 ended with status $code"
    failures+=("$1 ended with status $code")
  fi
  echo
}

run "start-up" "$build/bench/dayvane_startup_bench"
run "first-weekday arithmetic" "$build/bench/dayvane_bench"
run "press handlers" env QT_QPA_PLATFORM=offscreen "$build/bench/dayvane_handler_bench"
run "command line" "$build/bench/dayvane_cal_bench"

cat "$ratios" "$information"
[ ${#failures[@]} -eq 0 ] || {
  printf 'FAILED: %s\n' "${failures[@]}"
  exit 1
}
