#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own command-line options do not reach the program: started with -reverse, -qwindowtitle
# and -qwindowgeometry, its main window keeps the title "Dayvane", its place and size, and looks
# and answers a press exactly as without them. The month picker is compared pixel by pixel with a
# run without options, before and after a press on "Jan"; a mirrored picker would differ, and a
# press there would select another month.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/xvfb_session.sh"

# The month picker, the About buttons, the flags, the day grid and both date panels, in the main
# window's client area; the clock line and the status line, which change by themselves, lie
# outside.
region=(7 54 186 370)
jan=(46 67)  # the middle of "Jan", column 1 of the month picker's first row

# settled_dump ID FILE: a dump of the window once two dumps in a row show the same region.
settled_dump() {
  xwd -silent -id "$1" >"$2"
  for _ in $(seq 40); do
    sleep 0.25
    xwd -silent -id "$1" >"$2.next"
    if $python "$here/xwd_image.py" same "$2" "$2.next" "${region[@]}" >/dev/null; then
      rm -f "$2.next"
      return 0
    fi
    mv "$2.next" "$2"
  done
  fail "the window did not settle"
}

# run NAME ARGUMENTS...: starts the program, checks its title, dumps it before and after a press
# on "Jan"; a run after the first must have its place and size.
run() {
  local name=$1
  shift
  start_program "program-$name.log" "$@"
  local id
  id=$(window_id Dayvane)
  local title
  title=$(xprop -id "$id" -notype _NET_WM_NAME WM_NAME)
  [ "$title" = $'_NET_WM_NAME = "Dayvane"\nWM_NAME = "Dayvane"' ] ||
    fail "$name: the main window's title is not Dayvane: $title"
  window_geometry "$id" >"$workdir/$name.geometry"
  echo "$name: x y width height = $(cat "$workdir/$name.geometry")"
  if [ -f "$workdir/plain.geometry" ]; then
    cmp -s "$workdir/plain.geometry" "$workdir/$name.geometry" ||
      fail "$name: the main window moved or changed its size"
  fi
  settled_dump "$id" "$workdir/$name-start.xwd"
  click "$id" "${jan[@]}"
  settled_dump "$id" "$workdir/$name-jan.xwd"
  stop_program
}

start_xvfb
run plain
run options -reverse -qwindowtitle X -qwindowgeometry 320x200+10+10

for moment in start jan; do
  echo -n "$moment: "
  $python "$here/xwd_image.py" same "$workdir/plain-$moment.xwd" "$workdir/options-$moment.xwd" \
    "${region[@]}" || fail "with the options the main window differs ($moment)"
done
