#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the real program on a private X server, as PNG files. The program's clock is held
# at the tests' moment (tests/program/held_clock.sh: 14 March 2026, 9:05:03), so that one build
# always gives the same pictures; file times stay real.
#
#   screenshots.sh main PROGRAM FOLDER
#       the main window in English and Russian on a light and a dark desktop, for the README:
#       main-en-light.png, main-ru-light.png, main-en-dark.png, main-ru-dark.png
#   screenshots.sh windows PROGRAM FOLDER
#       the main window, the information window ("About Year") and the keypad at 1x and 2x:
#       main-1x.png, information-1x.png, keypad-1x.png, main-2x.png, ...
#
# Needs Xvfb, xwininfo, xwd, xdotool and faketime (install-deps.sh screenshots).
set -euo pipefail
usage="usage: $0 main|windows PROGRAM FOLDER"
set_name=${1:?$usage}
program=$(realpath "${2:?$usage}")
folder=${3:?$usage}
tests_x11="$(dirname "$0")/../tests/x11"
# shellcheck source=tests/x11/xvfb_session.sh
source "$tests_x11/xvfb_session.sh"

mkdir -p "$folder"
# The pictures are always taken at the tests' own moment, whatever moment the tests run at.
unset DAYVANE_HELD_MOMENT

# A dark desktop as the KDE settings hand it to Qt's own desktop theme: light text on dark faces.
dark_config="$workdir/dark-config"
mkdir -p "$dark_config"
cat >"$dark_config/kdeglobals" <<'EOF'
[Colors:Window]
BackgroundNormal=53,53,53
ForegroundNormal=240,240,240

[Colors:Button]
BackgroundNormal=64,64,64
ForegroundNormal=240,240,240

[Colors:View]
BackgroundNormal=45,45,45
ForegroundNormal=255,255,255

[Colors:Selection]
BackgroundNormal=21,83,158
ForegroundNormal=255,255,255
EOF

# run_program SCALE DESKTOP: the program at that scale on a light or dark desktop, its clock
# held (the timers keep running on the monotonic clock, so the clock line shows the moment).
run_program() {
  local scale=$1 desktop=$2
  local environment=(QT_SCALE_FACTOR="$scale" LANG=C.UTF-8 LC_ALL=C.UTF-8)
  if [ "$desktop" = dark ]; then
    environment+=(QT_QPA_PLATFORMTHEME=kde KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$dark_config")
  fi
  env "${environment[@]}" QT_QPA_PLATFORM=xcb "$held_clock" "$program" \
    >"$workdir/program.log" 2>&1 &
  program_pids+=($!)
  last_program_pid=$!
}

# at SCALE ID X Y: a click at a logical point of a window's client area.
at() {
  click "$2" $(($3 * $1)) $(($4 * $1))
}

# settle SCALE MAIN: the pointer on a bare spot of the main window, whose status line then shows
# the window's own hint, and time for the clock line's tick and for every repaint.
settle() {
  local geometry
  read -r -a geometry <<<"$(window_geometry "$2")"
  xdotool mousemove "$((geometry[0] + 2 * $1))" "$((geometry[1] + 300 * $1))"
  sleep 1.5
}

# shoot ID FILE: the window's client area as a PNG.
shoot() {
  xwd -silent -id "$1" >"$workdir/shot.xwd"
  "$python" "$tests_x11/xwd_image.py" png "$workdir/shot.xwd" "$2"
  echo "$2"
}

# A screen that holds the windows whole at their designed places also at 2x: a part off the
# screen could not be dumped.
start_xvfb_server 3000x2000x24
xvfb_pid=$xvfb_server_pid
export DISPLAY=$xvfb_display
case "$set_name" in
  main)
    for desktop in light dark; do
      run_program 1 "$desktop"
      main=$(window_id Dayvane)
      settle 1 "$main"
      shoot "$main" "$folder/main-en-$desktop.png"
      at 1 "$main" 169 151  # the Russian flag
      settle 1 "$main"
      shoot "$main" "$folder/main-ru-$desktop.png"
      stop_program
    done
    ;;
  windows)
    for scale in 1 2; do
      run_program "$scale" light
      main=$(window_id Dayvane)
      settle "$scale" "$main"
      shoot "$main" "$folder/main-${scale}x.png"
      at "$scale" "$main" 100 141  # "About Year"
      information=$(window_id "Information about")
      settle "$scale" "$main"
      shoot "$information" "$folder/information-${scale}x.png"
      at "$scale" "$main" 179 36  # the keypad button, at the right end of the year box
      keypad=$(window_id Year)
      # Tab takes the focus from the empty box to the first key, so that no blinking text
      # cursor makes one picture differ from the next.
      xdotool key Tab
      settle "$scale" "$main"
      shoot "$keypad" "$folder/keypad-${scale}x.png"
      stop_program
    done
    ;;
  *) fail "$usage" ;;
esac
