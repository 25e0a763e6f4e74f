#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of dayvane-cal, sourced as bash sources it: it is registered for the
# program, completes options, languages, month names and "today", and knows every option that
# --help names and no other.
#
#   completion_test.sh COMPLETION_FILE DAYVANE_CAL
set -uo pipefail
completion=${1:?usage: $0 COMPLETION_FILE DAYVANE_CAL}
cal=${2:?usage: $0 COMPLETION_FILE DAYVANE_CAL}
export LC_ALL=C.UTF-8

# shellcheck source=/dev/null
source "$completion" || { echo "FAIL: the completion does not source"; exit 1; }
failures=0

registered=$(complete -p dayvane-cal 2>/dev/null)
[ "$registered" = "complete -F _dayvane_cal dayvane-cal" ] ||
  { echo "FAIL: registered as [$registered]"; failures=$((failures + 1)); }

# The words after which the completion runs, the last being the word being completed.
completes() {
  local expected=$1
  shift
  COMP_WORDS=(dayvane-cal "$@")
  COMP_CWORD=$#
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _dayvane_cal
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')
  if [ "$got" = "$expected" ]; then
    echo "ok: [$*] -> [$got]"
  else
    echo "FAIL: [$*] gave [$got], not [$expected]"
    failures=$((failures + 1))
  fi
}

completes "--lang" --la
completes "--about" --a
completes "--help" --h
completes "--same" --s
completes "en ru" --lang ''
completes "ru" --lang r
completes "--lang=en --lang=ru" --lang=
completes "en ru" --lang = ''
completes "sep september" se
completes "сен сентябрь" се
completes "may" may
completes "mar march may" ma
completes "май мар март" ма
completes "jul july jun june" ju
completes "" -A ''
completes "" --same 2026 -n ''
completes "today" --distance to
completes "today" --distance 2026-1-1 ''
completes "" xyz

# Every option of the completion is in --help, and every option of the usage line and of the
# table of options is completed.
help=$("$cal" --help)
options_text=$(grep -e '^usage:' -e '^  -' <<<"$help")
read -r -a offered <<<"$(COMP_WORDS=(dayvane-cal -); COMP_CWORD=1; _dayvane_cal; echo "${COMPREPLY[*]}")"
for option in "${offered[@]}"; do
  grep -q -- "$option\\b" <<<"$help" ||
    { echo "FAIL: $option is completed but not in --help"; failures=$((failures + 1)); }
done
for option in $(grep -o -- '\(^\|[ [,]\)--\?[a-zA-Z3][-a-z]*' <<<"$options_text" |
  grep -o -- '--\?[a-zA-Z3][-a-z]*' | sort -u); do
  printf '%s\n' "${offered[@]}" | grep -qx -- "$option" ||
    { echo "FAIL: $option is in --help but not completed"; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "PASS: the completion"
