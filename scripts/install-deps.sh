#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that one use of the project needs, and only those that are
# missing. Uses sudo when not run as root.
#
#   install-deps.sh run       building and running the program
#   install-deps.sh test      the above, and the tests
#   install-deps.sh bench     the above build, and the benchmarks
#   install-deps.sh package   the above build, and the Debian package with its check
#   install-deps.sh deb       the Debian source package's Build-Depends, and dpkg-buildpackage
#   install-deps.sh debian-checks   Debian's checks of the source package (and reprotest's)
#   install-deps.sh check-release   the tests' packages and the benchmarks'
#   install-deps.sh format    the format check
#   install-deps.sh lint      the static checks: shellcheck and cppcheck
#   install-deps.sh fuzz      clang and libFuzzer's runtime
#   install-deps.sh screenshots   the above build, and what takes the pictures of the windows
#   install-deps.sh test-on-debian   what makes and drives the throwaway chroot of a Debian release
#
# A package counts as present once its files are unpacked, also while it waits to be configured
# or for its triggers (as it does while another install runs). Two runs started together take
# turns: the second waits for the first, then installs only what is still missing.
set -euo pipefail

# Building the program and running it: the compiler, CMake, Qt Widgets, the platform plugins,
# Qt's own translations and the font the windows use.
run=(cmake make g++ qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-liberation2)

# The static checks (scripts/lint.sh): shellcheck on the shell scripts, cppcheck's unused-function
# check on the sources; git lists the tree.
lint=(shellcheck cppcheck git)

# The tests: GoogleTest, Qt's private headers (the accessibility tests and the window system's
# part that the tests play), the compiler cache, the X and Wayland servers and what drives them,
# the accessibility bus with the system python's bindings, the screen reader whose speech the
# tests read, the clock held for the program under test, the locale sources, the packaging
# validators, the independent calendars that the terminal calendar is checked against, and the
# static checks of the scripts and the sources.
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
  "${lint[@]}"
)

# The benchmarks: Google Benchmark, ncal to time the terminal calendar against, and the X server
# that the start-up is timed on.
bench=("${run[@]}" qt6-base-private-dev libbenchmark-dev ncal dateutils xvfb)

package=("${run[@]}" dpkg-dev file lintian devscripts)

# make deb: debhelper and what makes the tarball, and the Build-Depends of debian/control.
deb=("${run[@]}" dpkg-dev debhelper git xz-utils
  libgtest-dev python3 python3-numpy python3-dateutil faketime ncal locales desktop-file-utils appstream)

# Debian's checks of the source package (scripts/debian-package-checks.sh): what builds it, the
# clean chroot and sbuild, lintian, blhc, hardening-check and mergechanges (devscripts),
# autopkgtest and piuparts; reprotest with what varies the time and the locale.
debian_checks=(dpkg-dev debhelper git xz-utils mmdebstrap schroot sbuild lintian blhc devscripts
  autopkgtest piuparts adduser)
reprotest=(reprotest faketime locales-all)

# The release build's own checks: the tests' packages and the benchmarks'.
check_release=("${test[@]}" libbenchmark-dev)

format=(clang-format)

fuzz=(cmake make clang libclang-rt-dev)

# The pictures of the windows: the X server, what finds, clicks and dumps its windows, and the
# clock held at one moment.
screenshots=("${run[@]}" xvfb x11-utils x11-apps xdotool faketime python3)

# The Debian chroot: what makes it, and the virtual display with its cookie and what looks at it.
test_on_debian=(debootstrap xvfb xauth x11-utils)

use=${1:-}
case "$use" in
  run) packages=("${run[@]}") ;;
  test) packages=("${test[@]}") ;;
  bench) packages=("${bench[@]}") ;;
  package) packages=("${package[@]}") ;;
  deb) packages=("${deb[@]}") ;;
  debian-checks) packages=("${debian_checks[@]}") ;;
  reprotest) packages=("${reprotest[@]}") ;;
  check-release) packages=("${check_release[@]}") ;;
  format) packages=("${format[@]}") ;;
  lint) packages=("${lint[@]}") ;;
  fuzz) packages=("${fuzz[@]}") ;;
  screenshots) packages=("${screenshots[@]}") ;;
  test-on-debian) packages=("${test_on_debian[@]}") ;;
  *)
    echo "usage: $0 run|test|bench|package|deb|debian-checks|reprotest|check-release|format|lint|fuzz|screenshots|test-on-debian" >&2
    exit 2
    ;;
esac

# dpkg's own folder (the one dpkg-query reads), which the runs of this script take turns on.
admin_dir=${DPKG_ADMINDIR:-/var/lib/dpkg}
# Seconds to wait for another install: this script's, or any of apt's and dpkg's.
lock_timeout=1800

# The packages that are not there: unknown to dpkg, not installed, only their configuration
# files left, or an unpacking that broke off. Unpacked, half-configured and triggers-pending or
# -awaited packages have their files and count as present.
missing_packages() {
  local name state
  declare -A present=()
  while read -r name state; do
    case $state in
      installed | triggers-pending | triggers-awaited | half-configured | unpacked) present[$name]=1 ;;
    esac
  done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
  for name in "$@"; do
    [ -n "${present[$name]:-}" ] || echo "$name"
  done
}

mapfile -t missing < <(missing_packages "${packages[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0

# One install at a time: apt-get update does not wait for another's lock. The lock is held on
# dpkg's folder until this script ends; whoever waited looks again at what is missing.
exec {lock}<"$admin_dir"
if ! flock -n "$lock"; then
  echo "Waiting for another install of this project's packages to end"
  flock -w "$lock_timeout" "$lock" || {
    echo "another install held $admin_dir for $lock_timeout s" >&2
    exit 1
  }
  mapfile -t missing < <(missing_packages "${packages[@]}")
  [ ${#missing[@]} -eq 0 ] && exit 0
fi

echo "Installing for $use: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
wait_for_lock=(-o "DPkg::Lock::Timeout=$lock_timeout")
"${sudo[@]}" apt-get "${wait_for_lock[@]}" update -q
"${sudo[@]}" apt-get "${wait_for_lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
