#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that one use of the project needs, and only those that are
# missing. Uses sudo when not run as root.
#
#   install-deps.sh run       building and running the program
#   install-deps.sh test      the above, and the tests
#   install-deps.sh bench     the above build, and the benchmarks
#   install-deps.sh package   the above build, and the Debian package with its check
#   install-deps.sh check-release   the tests' packages and the benchmarks'
#   install-deps.sh format    the format check
#   install-deps.sh fuzz      clang and libFuzzer's runtime
#   install-deps.sh screenshots   the above build, and what takes the pictures of the windows
set -euo pipefail

# Building the program and running it: the compiler, CMake, Qt Widgets, the platform plugins
# and the font the windows use.
run=(cmake make g++ qt6-base-dev qt6-qpa-plugins fonts-liberation2)

# The tests: GoogleTest, Qt's private headers (the accessibility tests and the window system's
# part that the tests play), the compiler cache, the X and Wayland servers and what drives them,
# the accessibility bus with the system python's bindings, the screen reader whose speech the
# tests read, the clock held for the program under test, the locale sources, the packaging validators and the independent calendars that
# the terminal calendar is checked against.
test=(
  "${run[@]}"
  qt6-base-private-dev
  libgtest-dev libgmock-dev
  ccache
  xvfb xauth x11-utils x11-apps xdotool
  weston qt6-wayland dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0
  orca
  faketime
  locales fonts-dejavu-core
  desktop-file-utils appstream
  ncal python3-numpy python3-dateutil
)

# The benchmarks: Google Benchmark, ncal to time the terminal calendar against, and the X server
# that the start-up is timed on.
bench=("${run[@]}" qt6-base-private-dev libbenchmark-dev ncal dateutils xvfb)

package=("${run[@]}" dpkg-dev file lintian devscripts)

# The release build's own checks: the tests' packages and the benchmarks'.
check_release=("${test[@]}" libbenchmark-dev)

format=(clang-format)

fuzz=(cmake make clang libclang-rt-dev)

# The pictures of the windows: the X server, what finds, clicks and dumps its windows, and the
# clock held at one moment.
screenshots=("${run[@]}" xvfb x11-utils x11-apps xdotool faketime python3)

use=${1:-}
case "$use" in
  run) packages=("${run[@]}") ;;
  test) packages=("${test[@]}") ;;
  bench) packages=("${bench[@]}") ;;
  package) packages=("${package[@]}") ;;
  check-release) packages=("${check_release[@]}") ;;
  format) packages=("${format[@]}") ;;
  fuzz) packages=("${fuzz[@]}") ;;
  screenshots) packages=("${screenshots[@]}") ;;
  *)
    echo "usage: $0 run|test|bench|package|check-release|format|fuzz|screenshots" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing for $use: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
