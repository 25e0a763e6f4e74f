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
# passes lintian; `make test`; then `make check-release`, the release build's own checks. Each
# phase's time is printed as it ends, and the last line printed is the verdict. Everything runs in
# a private mount namespace, so nothing mounted for the chroot is seen outside it, even if the
# script is killed; whatever the script started or mounted is ended and unmounted, and the
# chroot removed, also on failure or interruption; the logs stay in /var/tmp/dayvane-RELEASE-logs.
# The compiler cache of this machine's /var/cache/dayvane/ccache-RELEASE is lent to the chroot
# when ccache is installed here.
# Needs root; installs debootstrap, Xvfb and x11-utils on this machine when they are missing.
set -euo pipefail

release=${1:?usage: $0 RELEASE (for example trixie)}
project=$(cd "$(dirname "$0")/.." && pwd)

# A private mount namespace first: the mounts below never reach this machine's own /dev/pts,
# /dev/shm or /tmp/.X11-unix, however the script ends.
mount_namespace=$(readlink /proc/self/ns/mnt)
if [ "${DAYVANE_OUTER_MOUNTS:-}" = "" ] || [ "$DAYVANE_OUTER_MOUNTS" = "$mount_namespace" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "test-on-debian $release: FAILED: needs root (debootstrap, chroot and mount)"; exit 1; }
  DAYVANE_OUTER_MOUNTS=$mount_namespace exec unshare --mount --propagation private bash "$0" "$@"
fi
run_timeout=${DAYVANE_RUN_TIMEOUT:-1800}   # seconds for `make run` to show its window
keep_open=10                               # seconds the window must then stay open

verdict() { echo "test-on-debian $release: $*"; }
fail() {
  verdict "FAILED: $*"
  exit 1
}

# phase NAME: the time of the phase that ends here, and the next one's heading.
phase_name=
phase_start=$SECONDS
script_start=$SECONDS
phase() {
  [ -n "$phase_name" ] && echo "[time] $phase_name: $((SECONDS - phase_start)) s"
  phase_name=$1
  phase_start=$SECONDS
  [ -n "$phase_name" ] && echo "== $phase_name"
  return 0
}

# The first Debian archive among apt's sources (deb822 or one-line form), not its security
# archive. DAYVANE_DEBIAN_MIRROR chooses another.
debian_mirror() {
  local files=() file uri
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && files+=("$file")
  done
  [ ${#files[@]} -gt 0 ] || return 0
  for uri in $(awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }
                    /^deb / { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; break } }' \
                 "${files[@]}" 2>/dev/null); do
    case "${uri%/}" in
      */debian) echo "${uri%/}"; return ;;
    esac
  done
}
mirror=${DAYVANE_DEBIAN_MIRROR:-$(debian_mirror)}
[ -n "$mirror" ] || fail "found no Debian archive among apt's sources"

host_packages=()
command -v debootstrap >/dev/null || host_packages+=(debootstrap)
command -v Xvfb >/dev/null || host_packages+=(xvfb)
command -v xwininfo >/dev/null || host_packages+=(x11-utils)
if [ ${#host_packages[@]} -gt 0 ]; then
  echo "Installing on this machine: ${host_packages[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${host_packages[@]}"
fi

# Only a release that debootstrap has a script for, named as it names them.
[[ "$release" =~ ^[a-z][a-z0-9.-]*$ ]] && [ -f "/usr/share/debootstrap/scripts/$release" ] ||
  fail "debootstrap knows no release \"$release\" (see /usr/share/debootstrap/scripts)"

root=$(mktemp -d "${TMPDIR:-/var/tmp}/dayvane-$release.XXXXXX")
logs=${TMPDIR:-/var/tmp}/dayvane-$release-logs
xvfb_pid=
xdisplay=

# Ends every process whose root is the chroot, unmounts everything under it, deepest first, and
# removes it. Removal stays on the chroot's own file system, so nothing bound into it is touched.
cleanup() {
  local status=$?
  set +e
  local pid
  for signal in TERM KILL; do
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
      [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill -s "$signal" "$pid" 2>/dev/null
    done
    sleep 1
  done
  # The logs outlive the chroot: each make's, and every test's whole output.
  rm -rf "$logs"
  mkdir -p "$logs"
  cp "$root"/work/make-*.log "$logs"/ 2>/dev/null
  local build
  for build in test release; do
    cp "$root/work/dayvane/build/$build/Testing/Temporary/LastTest.log" \
      "$logs/ctest-$build.log" 2>/dev/null
  done
  [ "$status" -eq 0 ] || echo "the chroot's logs are in $logs" >&2
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  local mount_point
  for mount_point in $(awk -v root="$root" 'index($2, root) == 1 { print $2 }' /proc/mounts | sort -r); do
    umount "$mount_point" 2>/dev/null || umount -l "$mount_point"
  done
  if awk -v root="$root" 'index($2, root) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
    echo "left $root in place: something is still mounted under it" >&2
  else
    rm -rf --one-file-system "$root"
  fi
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

phase "debootstrap $release from the machine's Debian mirror into $root"
debootstrap --variant=minbase --include=git,make,ca-certificates "$release" "$root" "$mirror" \
  >"$root.debootstrap.log" 2>&1 || {
  tail -20 "$root.debootstrap.log"
  rm -f "$root.debootstrap.log"
  fail "debootstrap $release"
}
rm -f "$root.debootstrap.log"

# The registry serves a snapshot: a release's Release file may be past its validity date.
echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99snapshot"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# A throwaway system needs no fsync after each unpacked file.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/99unsafe-io"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"
mount -t tmpfs tmpfs "$root/run"

# The virtual display: an Xvfb of this machine, its socket bound into the chroot.
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { xdisplay=":$n"; break; }
done
[ -n "$xdisplay" ] || fail "found no free X display number"
Xvfb "$xdisplay" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X${xdisplay#:}" ] && break
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X${xdisplay#:}" ] || fail "Xvfb $xdisplay did not start"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

# The host's compiler cache of this release, when the host has ccache: a second run compiles
# what did not change from the cache. The chroot's make test installs ccache and uses it.
ccache_dir=
if command -v ccache >/dev/null; then
  ccache_dir=/var/cache/dayvane/ccache-$release
  mkdir -p "$ccache_dir" "$root/var/cache/ccache"
  mount --bind "$ccache_dir" "$root/var/cache/ccache"
fi

phase "the project's files into /work/dayvane"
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

# in_chroot COMMAND [VARIABLE=VALUE ...]: a command in the project's folder, with a clean
# environment and the variables given.
in_chroot() {
  local command=$1
  shift
  local cache=()
  [ -n "$ccache_dir" ] && cache=(CCACHE_DIR=/var/cache/ccache)
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    TERM=dumb DEBIAN_FRONTEND=noninteractive "${cache[@]}" "$@" \
    /bin/bash -c "cd /work/dayvane && $command"
}
packages_installed() { in_chroot "dpkg-query -W -f='\${Status}\n' | grep -c 'install ok installed'"; }
# Whether the main window is on the virtual display; the whole tree is read before it is searched.
window_shows() {
  local tree
  tree=$(xwininfo -display "$xdisplay" -root -tree 2>/dev/null) || return 1
  grep -q '"Dayvane"' <<<"$tree"
}

phase "make run"
before=$(packages_installed)
in_chroot 'make run' DISPLAY="$xdisplay" >"$root/work/make-run.log" 2>&1 &
run_pid=$!
waited=0
until window_shows; do
  if ! kill -0 "$run_pid" 2>/dev/null; then
    tail -30 "$root/work/make-run.log"
    fail "make run ended before its window showed"
  fi
  [ "$waited" -lt "$run_timeout" ] || fail "make run showed no window in $run_timeout s"
  sleep 2
  waited=$((waited + 2))
done
sleep "$keep_open"
kill -0 "$run_pid" 2>/dev/null || fail "make run ended within $keep_open s of showing its window"
window_shows || fail "the window closed"
after=$(packages_installed)
run_packages=$((after - before))
for pid in $(ls /proc | grep -E '^[0-9]+$'); do
  [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$root/work/dayvane/build/release/src/app/dayvane" ] &&
    kill "$pid"
done
wait "$run_pid" 2>/dev/null || true
echo "make run installed $run_packages packages and kept its window open"
# What the README says comes next: the build that make run made installs as it stands.
in_chroot 'rm -rf /tmp/installed && DESTDIR=/tmp/installed cmake --install build/release --prefix /usr >/dev/null &&
  test -x /tmp/installed/usr/bin/dayvane && test -x /tmp/installed/usr/bin/dayvane-cal &&
  test -f /tmp/installed/usr/share/man/man1/dayvane-cal.1.gz' || fail "cmake --install right after make run"
echo "cmake --install right after make run installed the program, dayvane-cal and the manual pages"
# The tests start their own servers, as on any machine: the virtual display goes.
umount "$root/tmp/.X11-unix"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=

phase "make package"
in_chroot 'make package' >"$root/work/make-package.log" 2>&1 || {
  tail -40 "$root/work/make-package.log"
  fail "make package"
}
sed -n '/^lintian/,$p' "$root/work/make-package.log"

# run_tests TARGET: `make TARGET` in the chroot, its whole log kept and its summary, failures and
# timings shown; sets summary, or fails with the log's end.
run_tests() {
  local target=$1 log="$root/work/make-$1.log"
  in_chroot "make $target" >"$log" 2>&1 || true
  grep -E '^[0-9]+% tests passed|The following tests FAILED|\*\*\*(Failed|Timeout|Exception)|^make(\[[0-9]+\])?: \*\*\*|^\[time\] ' \
    "$log" || true
  summary=$(grep -E '^[0-9]+% tests passed' "$log" || true)
  if ! grep -q '^100% tests passed' "$log"; then
    tail -60 "$log"
    fail "make $target: ${summary:-did not run its tests}"
  fi
}

phase "make test"
run_tests test
test_summary=$summary
phase "make check-release"
run_tests check-release
release_summary=$summary
phase ""
echo "[time] in all: $((SECONDS - script_start)) s"

verdict "PASSED: make run installed $run_packages packages and kept its window open, and cmake --install installed its build; make package passed lintian; make test: $test_summary; make check-release: $release_summary"
