#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's commands on a fresh Debian of one release, in a throwaway chroot:
#
#   test-on-debian.sh RELEASE        for example bookworm, trixie or sid
#
# The chroot is made by debootstrap (minbase, with git, make and ca-certificates) from the Debian
# mirror that apt on this machine uses, and the project's files (tracked and new, not ignored)
# are copied into it. In it, as a new user would: `make run`, kept open under a virtual display
# (an Xvfb of this machine) until its window shows; `make package`, which builds the .deb and
# passes lintian; `make test`; `make check-release`, the release build's own checks; then
# `make debian-checks`, Debian's checks of the source package (debian-package-checks.sh). Each
# phase is a function run by run_phase, which prints its time as it ends; the last line printed
# is the verdict, built from what each phase passed or the first failure, a signal included.
#
# The run is safe as root whatever the environment (see chroot-run.sh): a mount and PID namespace
# of its own, so nothing mounted for the chroot is seen outside and no other run sees its
# processes (nor they its); its files in folders that mktemp makes in TMPDIR (/var/tmp when
# unset), the chroot removed at the end once nothing is mounted under it, the logs kept in the
# folder whose path it prints. The compiler cache of this machine's
# /var/cache/dayvane/ccache-RELEASE is lent to the chroot when ccache is installed here. JOBS,
# when set, is the number of jobs of each build and test run in the chroot (sbuild's too); by
# default, one a processor.
# Needs root; installs debootstrap, Xvfb, xauth and x11-utils on this machine when they are missing.
set -Eeuo pipefail

release=${1:?usage: $0 RELEASE (for example trixie)}
project=$(cd "$(dirname "$0")/.." && pwd -P)
# shellcheck source=scripts/chroot-run.sh
source "$project/scripts/chroot-run.sh"

# Only a release named as debootstrap names them; the name is part of the folders' names.
[[ "$release" =~ ^[a-z][a-z0-9.-]*$ ]] || {
  echo "test-on-debian $release: FAILED: \"$release\" is not a Debian release's name"
  exit 1
}
begin_run "test-on-debian $release" "dayvane-$release" "$0" "$@"

run_timeout=${DAYVANE_RUN_TIMEOUT:-1800} # seconds for `make run` to show its window
[[ "$run_timeout" =~ ^[0-9]+$ ]] || fail "DAYVANE_RUN_TIMEOUT \"$run_timeout\" is no number of seconds"
keep_open=10     # seconds the window must then stay open
make_limit=3600  # seconds that one make in the chroot may take
jobs=${JOBS:-}
[[ "$jobs" =~ ^[0-9]*$ ]] || fail "JOBS \"$jobs\" is no number of jobs"

# The first Debian archive among apt's sources (deb822 or one-line form), not its security
# archive. DAYVANE_DEBIAN_MIRROR chooses another.
debian_mirror() {
  local files=() file uri
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && files+=("$file")
  done
  [ ${#files[@]} -gt 0 ] || return 0
  while read -r uri; do
    case "${uri%/}" in
      */debian) echo "${uri%/}"; return ;;
    esac
  done < <(awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }
                /^deb / { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; break } }' \
             "${files[@]}" 2>/dev/null)
}
mirror=${DAYVANE_DEBIAN_MIRROR:-$(debian_mirror)}
[ -n "$mirror" ] || fail "found no Debian archive among apt's sources"

if ! command -v debootstrap >/dev/null || ! command -v Xvfb >/dev/null ||
  ! command -v xauth >/dev/null || ! command -v xwininfo >/dev/null; then
  run_step 1800 "$logs/host-packages.log" bash "$project/scripts/install-deps.sh" test-on-debian || {
    tail -20 "$logs/host-packages.log"
    fail "installing debootstrap, Xvfb, xauth and x11-utils on this machine"
  }
  grep '^Installing' "$logs/host-packages.log" || true
fi

# Only a release that debootstrap has a script for (debootstrap reads DEBOOTSTRAP_DIR too).
[ -f "${DEBOOTSTRAP_DIR:-/usr/share/debootstrap}/scripts/$release" ] ||
  fail "debootstrap knows no release \"$release\" (see /usr/share/debootstrap/scripts)"

ccache_dir=
command -v ccache >/dev/null && ccache_dir=/var/cache/dayvane/ccache-$release

# chroot_words COMMAND [VARIABLE=VALUE ...]: sets step to the words that run COMMAND in the
# project's folder in the chroot, in a PID namespace of its own, with a clean environment and
# the variables given, the compiler cache's and JOBS among them.
chroot_words() {
  local command=$1
  shift
  local settings=()
  [ -z "$ccache_dir" ] || settings+=(CCACHE_DIR=/var/cache/ccache)
  [ -z "$jobs" ] || settings+=(JOBS="$jobs")
  step_words "$root/proc"
  step+=(chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8
    TERM=dumb DEBIAN_FRONTEND=noninteractive "${settings[@]}" "$@"
    /bin/bash -c "cd /work/dayvane && $command")
}

# in_chroot SECONDS LOG COMMAND [VARIABLE=VALUE ...]: COMMAND in the chroot, its output in LOG,
# ended after SECONDS (status 124).
in_chroot() {
  local limit=$1 log=$2
  shift 2
  local step
  chroot_words "$@"
  start_step "$log" "${step[@]}"
  local status=0
  await_end "$step_pid" "$limit" || status=$?
  [ "$status" -ne 124 ] || end_step "$step_pid"
  step_pid=
  return "$status"
}

packages_installed() {
  local step
  chroot_words "dpkg-query -W -f='\${Status}\n' | grep -c 'install ok installed'"
  "${step[@]}"
}

# The logs that outlive the chroot: every test's whole output, and each Debian check's.
before_removal() {
  local build log
  for build in test release; do
    if [ -f "$root/work/dayvane/build/$build/Testing/Temporary/LastTest.log" ]; then
      cp "$root/work/dayvane/build/$build/Testing/Temporary/LastTest.log" "$logs/ctest-$build.log"
    fi
  done
  # Only files of the chroot itself: no link that would lead the copy out of it.
  [ ! -L "$root/work" ] && [ ! -L "$root/work/debian" ] || return 0
  for log in "$root"/work/debian/*.log; do
    [ -f "$log" ] && [ ! -L "$log" ] && cp "$log" "$logs/debian-${log##*/}"
  done
  return 0
}

phase_debootstrap() {
  run_step 1800 "$logs/debootstrap.log" debootstrap --variant=minbase \
    --include=git,make,ca-certificates "$release" "$root" "$mirror" || {
    tail -20 "$logs/debootstrap.log"
    fail "debootstrap $release"
  }
  # The registry serves a snapshot: a release's Release file may be past its validity date.
  echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99snapshot"
  cp --remove-destination /etc/resolv.conf "$root/etc/resolv.conf"
  # A throwaway system needs no fsync after each unpacked file.
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/99unsafe-io"

  # Each step mounts its own /proc; these are the chroot's for all of them.
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
  mount -t tmpfs tmpfs "$root/dev/shm"
  mount -t tmpfs tmpfs "$root/run"
  # The host's compiler cache of this release: a second run compiles what did not change from
  # the cache. The chroot's make test installs ccache and uses it.
  if [ -n "$ccache_dir" ]; then
    mkdir -p "$ccache_dir" "$root/var/cache/ccache"
    mount --bind "$ccache_dir" "$root/var/cache/ccache"
  fi
}

phase_copy_project() {
  mkdir -p "$root/work/dayvane"
  # Tracked and new files that exist (a deleted one is still listed as tracked); names are only
  # ever data, never shell code.
  existing_files() {
    local file
    while IFS= read -r -d '' file; do
      [ -e "$file" ] && printf '%s\0' "$file"
    done
    return 0
  }
  (cd "$project" && git ls-files -z --cached --others --exclude-standard | existing_files |
    tar --null -T - -cf -) | tar -xf - -C "$root/work/dayvane"
}

# Whether the main window is on the virtual display; the whole tree is read before it is searched.
window_shows() {
  local tree
  tree=$(XAUTHORITY=$xauthority xwininfo -display "$xdisplay" -root -tree 2>/dev/null) || return 1
  grep -q '"Dayvane"' <<<"$tree"
}

phase_make_run() {
  start_virtual_display
  # Its socket and its cookie, lent to the chroot.
  local socket=/tmp/.X11-unix/X${xdisplay#:}
  mkdir -p "$root/tmp/.X11-unix"
  : >"$root$socket"
  mount --bind "$socket" "$root$socket"
  cp "$xauthority" "$root/run/xauthority"

  local before after run_pid waited=0
  before=$(packages_installed)
  local step
  chroot_words 'make run' DISPLAY="$xdisplay" XAUTHORITY=/run/xauthority
  start_step "$logs/make-run.log" "${step[@]}"
  run_pid=$step_pid
  until window_shows; do
    if ! kill -0 "$run_pid" 2>/dev/null; then
      tail -30 "$logs/make-run.log"
      fail "make run ended before its window showed"
    fi
    [ "$waited" -lt "$run_timeout" ] || fail "make run showed no window in $run_timeout s"
    pause 2
    waited=$((waited + 2))
  done
  pause "$keep_open"
  kill -0 "$run_pid" 2>/dev/null || fail "make run ended within $keep_open s of showing its window"
  window_shows || fail "the window closed"
  after=$(packages_installed)
  # The program and make with it, ended by their namespace.
  end_step "$run_pid"
  step_pid=
  echo "make run installed $((after - before)) packages and kept its window open"
  # What the README says comes next: the build that make run made installs as it stands.
  in_chroot 600 "$logs/install-after-make-run.log" 'rm -rf /tmp/installed &&
    DESTDIR=/tmp/installed cmake --install build/release --prefix /usr >/dev/null &&
    test -x /tmp/installed/usr/bin/dayvane && test -x /tmp/installed/usr/bin/dayvane-cal &&
    test -f /tmp/installed/usr/share/man/man1/dayvane-cal.1.gz' || {
    cat "$logs/install-after-make-run.log"
    fail "cmake --install right after make run"
  }
  echo "cmake --install right after make run installed the program, dayvane-cal and the manual pages"
  passed "make run installed $((after - before)) packages and kept its window open, and cmake --install installed its build"
  # The tests start their own servers, as on any machine: the virtual display goes.
  umount "$root$socket"
  stop_virtual_display
}

phase_make_package() {
  in_chroot "$make_limit" "$logs/make-package.log" 'make package' || {
    tail -40 "$logs/make-package.log"
    fail "make package"
  }
  sed -n '/^lintian/,$p' "$logs/make-package.log"
  passed "make package passed lintian"
}

# phase_tests TARGET: `make TARGET` in the chroot, its whole log kept and its summary, failures
# and timings shown.
phase_tests() {
  local target=$1 log="$logs/make-$1.log" status=0 summary
  in_chroot "$make_limit" "$log" "make $target" || status=$?
  grep -E '^[0-9]+% tests passed|The following tests FAILED|\*\*\*(Failed|Timeout|Exception)|^make(\[[0-9]+\])?: \*\*\*|^\[time\] ' \
    "$log" || true
  [ "$status" -ne 124 ] || fail "make $target did not end within $make_limit s"
  summary=$(grep -E '^[0-9]+% tests passed' "$log" || true)
  if ! grep -q '^100% tests passed' "$log"; then
    tail -60 "$log"
    fail "make $target: ${summary:-did not run its tests}"
  fi
  passed "make $target: $summary"
}

# phase_debian_checks: Debian's own checks of the Debian source package in the chroot
# (scripts/debian-package-checks.sh), each named in the verdict.
phase_debian_checks() {
  local log="$logs/make-debian-checks.log" status=0 line
  in_chroot "$make_limit" "$log" "make debian-checks RELEASE=$release" \
    DAYVANE_REPROTEST="${DAYVANE_REPROTEST:-0}" || status=$?
  grep -E '^(== |\[time\] |[EWIPX]: |  [a-z0-9+.-]+: |debian-package-checks )' "$log" || true
  [ "$status" -ne 124 ] || fail "make debian-checks did not end within $make_limit s"
  line=$(grep '^debian-package-checks ' "$log" | tail -n 1 || true)
  [[ $line == *": PASSED: "* ]] || { tail -40 "$log"; fail "make debian-checks: ${line#*: }"; }
  passed "Debian's checks: ${line#*: PASSED: }"
}

run_phase "debootstrap $release from the machine's Debian mirror into $root" phase_debootstrap
run_phase "the project's files into /work/dayvane" phase_copy_project
run_phase "make run" phase_make_run
run_phase "make package" phase_make_package
run_phase "make test" phase_tests test
run_phase "make check-release" phase_tests check-release
run_phase "make debian-checks" phase_debian_checks
