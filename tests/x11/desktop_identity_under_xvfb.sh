#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The three windows as the desktop sees them: each carries the program's icon (_NET_WM_ICON, in
# every built-in size up to 128 pixels) and the window class "dayvane" of the desktop entry, and
# the information window and the keypad name the main window as the window they belong to
# (WM_TRANSIENT_FOR).
# The small windows are opened by real clicks on the keypad button and on "About Year".
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/xvfb_session.sh"

start_xvfb
start_program program.log
declare -A ids
main=$(window_id Dayvane)
ids[main]=$main
click "$main" 179 36   # the keypad button, at the right end of the year box
ids[keypad]=$(window_id Year)
click "$main" 100 141  # "About Year"
ids[information]=$(window_id "Information about")

# The window manager gets the sizes up to 128 pixels; larger ones come from the theme.
expected_icons=$'Icon (16 x 16):\nIcon (22 x 22):\nIcon (24 x 24):\nIcon (32 x 32):
Icon (48 x 48):\nIcon (64 x 64):\nIcon (128 x 128):'
for window in main keypad information; do
  id=${ids[$window]}
  class=$(xprop -id "$id" -notype WM_CLASS)
  echo "$window ($id): $class"
  [ "$class" = 'WM_CLASS = "dayvane", "dayvane"' ] || fail "$window: window class $class"
  icons=$(xprop -len 2000000 -id "$id" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*):' || true)
  echo "$window: $(tr '\n' ' ' <<<"$icons")"
  [ "$icons" = "$expected_icons" ] || fail "$window: the icon sizes differ"
done

for window in keypad information; do
  id=${ids[$window]}
  owner=$(xprop -id "$id" -notype WM_TRANSIENT_FOR)
  echo "$window: $owner; the main window is $main"
  { [[ "$owner" =~ window\ id\ \#\ (0x[0-9a-f]+)$ ]] && [ $((BASH_REMATCH[1])) -eq $((main)) ]; } ||
    fail "$window is not transient for the main window"
done
owner=$(xprop -id "$main" -notype WM_TRANSIENT_FOR)
[[ "$owner" == *"not found"* ]] || fail "the main window is transient for another: $owner"
