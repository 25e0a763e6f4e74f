#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of dayvane-cal, sourced as bash sources it: it is registered for the
# program, completes the options that may follow, languages, month names from any prefix, "today"
# and the units of a step, and knows every option that --help names and no other.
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
completes "--about --add" --a
completes "--help" --h
completes "--same --span" --s
completes "--inclusive" --i
completes "en ru" --lang ''
completes "ru" --lang r
completes "--lang=en --lang=ru" --lang=
completes "en ru" --lang = ''

# Month names from any prefix in any case, as the program writes them, where a month may stand.
completes "September" se
completes "September" Se
completes "September" SEPT
completes "Сентябрь" се
completes "Сентябрь" СЕН
completes "May" may
completes "March May" ma
completes "Май Март" ма
completes "July June" ju
completes "April August" a
completes "" xyz
completes "October" --about o
completes "" --about oct ''
completes "" 3 ''
completes "" feb ''
completes "" -y ''
completes "" --same ''
completes "" --same 2026 ''
completes "" -A ''
completes "" -wA ''
completes "" --same 2026 -n ''

# Dates and steps.
completes "today" --distance to
completes "today" --distance 2026-1-1 ''
completes "" --distance 2026-1-1 today ''
completes "today" --span ''
completes "today" --workdays --inclusive today t
completes "today" --add ''
completes "" --add today ''
completes "+3d +3m +3w +3y" --add today +3
completes "-12d -12m -12w -12y" --add 2026-1-1 +1m -12
completes "-3d -3m -3w -3y" --add 2026-1-1 -3w -3
completes "" --add +3

# Only the options that may follow.
completes "--json --lang" --distance a b --
completes "--inclusive --json --lang" --span a b --
completes "--json --lang -n" --same 2026 -
completes "--json --lang -w" -y -
completes "--json --lang -3 -A -B -w -y" 3 2004 -
completes "" --help -
completes "" --version --
completes "--inclusive" --workdays --in

# Every option of the completion is in --help, and every option of the usage line and of the
# table of options is completed.
help=$("$cal" --help)
options_text=$(grep -e '^usage:' -e '^  -' <<<"$help")
read -r -a offered <<<"$(COMP_WORDS=(dayvane-cal -); COMP_CWORD=1; _dayvane_cal; echo "${COMPREPLY[*]}")"
for option in "${offered[@]}"; do
  grep -q -- "$option\\b" <<<"$help" ||
    { echo "FAIL: $option is completed but not in --help"; failures=$((failures + 1)); }
done
while read -r option; do
  printf '%s\n' "${offered[@]}" | grep -qx -- "$option" ||
    { echo "FAIL: $option is in --help but not completed"; failures=$((failures + 1)); }
done < <(grep -o -- '\(^\|[ [,]\)--\?[a-zA-Z3][-a-z]*' <<<"$options_text" |
  grep -o -- '--\?[a-zA-Z3][-a-z]*' | sort -u)

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "PASS: the completion"
