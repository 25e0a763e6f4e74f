#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's own checks of the Debian source package, as Debian runs them on an upload. Run as root
# from the project's folder on a throwaway Debian system of the release (the chroot of
# test-on-debian.sh): it installs the tools it needs, and leaves its files in /work/debian.
#
#   debian-package-checks.sh RELEASE        DAYVANE_REPROTEST=1 adds reprotest; JOBS (by default
#                                           one a processor) is sbuild's number of jobs
#
# - source: the source package, built as `make deb` builds it (scripts/deb.sh), from this folder
#   as one commit of a repository of its own;
# - sbuild: the binary packages, built from the .dsc by sbuild in a clean chroot of the release
#   that has only the buildd set and the Build-Depends, as a normal user (Rules-Requires-Root:
#   no), the tests that need no display run in dh_auto_test;
# - lintian -E --pedantic --display-info on the .changes of the source and the binary packages:
#   no error and no warning but those excused below, every other tag printed with the reason it
#   stays;
# - blhc --all on sbuild's log: every compile and link line has dpkg-buildflags' flags;
# - hardening-check on both programs of the package, read as the project's own .deb is read
#   (scripts/hardening-report.sh);
# - autopkgtest: the package's tests (debian/tests) on a fresh session of the clean chroot with
#   the package and the tests' Depends installed;
# - piuparts: install, remove and purge on a fresh minimal system of the release, leaving nothing
#   behind;
# - reprotest (DAYVANE_REPROTEST=1): the source package built twice, the second time with the
#   build path, the locale, the time zone, the time and more varied; both builds must give the
#   same files.
# Each check's time is printed as it ends; the last line names each check and its verdict.
set -euo pipefail

release=${1:?usage: $0 RELEASE}
project=$(cd "$(dirname "$0")/.." && pwd)
work=/work/debian
arch=$(dpkg --print-architecture)
chroot_name=dayvane-$release-$arch
builder=builder  # the normal user who builds, as a buildd's user does
jobs=${JOBS:-$(nproc)}
verdicts=()

say() { echo "debian-package-checks $release: $*"; }
fail() {
  say "FAILED: $*${verdicts[*]:+ (before: ${verdicts[*]})}"
  exit 1
}
check_start=$SECONDS
passed() {
  echo "[time] $1: $((SECONDS - check_start)) s"
  verdicts+=("$1 ${2:-passed};")
  check_start=$SECONDS
}

# The Debian archive this system's apt uses.
mirror=$(awk '/^deb / { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; exit } }' \
  /etc/apt/sources.list 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
[ -n "$mirror" ] || fail "found no Debian archive among apt's sources"

# A session that a check left open ends with the script.
end_sessions() {
  command -v schroot >/dev/null && schroot --end-session --all-sessions >/dev/null 2>&1
  [ -z "${piuparts_pid:-}" ] || kill "$piuparts_pid" 2>/dev/null
  wait 2>/dev/null
  ! mountpoint -q /var/lib/schroot/union/overlay || umount /var/lib/schroot/union/overlay
}
trap 'end_sessions || true' EXIT

echo "== the tools"
bash "$project/scripts/install-deps.sh" debian-checks >/dev/null
[ "${DAYVANE_REPROTEST:-0}" = 1 ] && bash "$project/scripts/install-deps.sh" reprotest >/dev/null
# schroot keeps its locks in /run/lock, which a system that did not boot may lack; a chroot made
# in a private folder may have a root folder that only root can enter, unlike a Debian system's.
mkdir -p /run/lock
chmod go+rx /
id "$builder" >/dev/null 2>&1 || useradd --create-home "$builder"
adduser --quiet "$builder" sbuild
rm -rf "$work"
mkdir -p "$work"
chown "$builder:" "$work"
as_builder() { runuser -u "$builder" -- env -C "$work" HOME="/home/$builder" "$@"; }
passed tools installed

echo "== the source package"
# The folder becomes one commit of a repository of its own, dated at the release, so that
# make dist archives exactly what is here.
snapshot=$work/snapshot
mkdir -p "$snapshot"
(cd "$project" && find . -mindepth 1 -maxdepth 1 ! -name build ! -name .git -print0 |
  xargs -0 cp -a -t "$snapshot")
release_date=$(sed -n 's/^set(DAYVANE_RELEASE_DATE \([0-9-]*\))$/\1/p' "$project/CMakeLists.txt")
(cd "$snapshot" && git init -q && git add -A &&
  GIT_AUTHOR_DATE="$release_date 12:00:00 +0000" GIT_COMMITTER_DATE="$release_date 12:00:00 +0000" \
    git -c user.name=Dayvane -c user.email=team@dv.invalid commit -q -m "$release_date")
chown -R "$builder:" "$snapshot"
as_builder bash "$snapshot/scripts/deb.sh" --source-only "$work" >"$work/source.log" 2>&1 || {
  tail -30 "$work/source.log"
  fail "the source package"
}
version=$(dpkg-parsechangelog -l "$snapshot/debian/changelog" -S Version)
dsc=dayvane_$version.dsc
ls -l "$work/$dsc" "$work"/dayvane_"${version%-*}".orig.tar.xz
passed source

echo "== sbuild in a clean chroot of $release"
# The buildd set and nothing else, as the buildds' chroots are; each use is a session of its own
# over it, which ends with the session. The archive's package lists stay: sbuild refreshes them
# itself, but autopkgtest installs the tests' Depends, and apt-utils for its own repository of
# the built package, with what the testbed's apt already knows.
base=/srv/chroot/$chroot_name
rm -rf "$base"
mkdir -p "$(dirname "$base")"
mmdebstrap --quiet --variant=buildd --mode=root --skip=cleanup/apt/lists "$release" "$base" "$mirror" \
  >"$work/mmdebstrap.log" 2>&1 || {
  tail -20 "$work/mmdebstrap.log"
  fail "mmdebstrap $release"
}
echo 'Acquire::Check-Valid-Until "false";' >"$base/etc/apt/apt.conf.d/99snapshot"
echo force-unsafe-io >"$base/etc/dpkg/dpkg.cfg.d/99unsafe-io"
# The sessions' changes live in memory: a build writes about a gigabyte, which is then thrown
# away at once rather than removed file by file.
overlays=/var/lib/schroot/union/overlay
mkdir -p "$overlays"
mountpoint -q "$overlays" || mount -t tmpfs -o mode=0755 tmpfs "$overlays"
mkdir -p /etc/schroot/chroot.d
cat >"/etc/schroot/chroot.d/$chroot_name" <<EOF
[$chroot_name]
description=Debian $release $arch, clean
type=directory
directory=$base
union-type=overlay
users=$builder
root-users=root,$builder
profile=sbuild
EOF
sbuild_status=0
as_builder sbuild --chroot-mode=schroot --chroot="$chroot_name" --dist="$release" --jobs="$jobs" --arch-all --arch-any \
  --no-run-lintian --no-run-piuparts --no-run-autopkgtest --nolog "$dsc" >"$work/sbuild.log" 2>&1 ||
  sbuild_status=$?
if [ "$sbuild_status" -ne 0 ]; then
  tail -60 "$work/sbuild.log"
  fail "sbuild"
fi
grep -E '^[0-9]+% tests passed' "$work/sbuild.log" || fail "sbuild: dh_auto_test ran no tests"
changes=$work/dayvane_${version}_multi.changes
as_builder mergechanges -f "dayvane_${version}_source.changes" "dayvane_${version}_$arch.changes"
passed sbuild

echo "== lintian"
# Every tag that may stay, with the reason it stays. A warning stays only when it is marked as
# excused; an error never does; any other tag that has no reason here is printed as such.
declare -A reasons=(
  [initial-upload-closes-no-bugs]="excused: a first upload closes its ITP bug, and the package has none yet"
  [newer-standards-version]="excused: on Debian 12 alone, its lintian knows the policy up to 4.6.2, and the package follows Debian 13's"
  [debian-watch-file-is-missing]="the project has no public release home yet for uscan to watch"
  [upstream-metadata-missing-bug-tracking]="the project has no public bug tracker yet"
  [upstream-metadata-missing-repository]="the project has no public repository yet"
  [no-homepage-field]="the project has no public home page yet, and a Homepage that cannot be reached would tell less than none"
)
lintian_status=0
as_builder lintian -E --pedantic --display-info "${changes##*/}" >"$work/lintian.log" 2>&1 || lintian_status=$?
cat "$work/lintian.log"
unexcused=0
while IFS= read -r line; do
  [[ $line =~ ^([EWIPXO]):\ [^:]+:\ ([a-z0-9][a-z0-9+.-]*) ]] || continue
  level=${BASH_REMATCH[1]}
  tag=${BASH_REMATCH[2]}
  reason=${reasons[$tag]:-}
  if [ "$tag" = newer-standards-version ] && [ "$release" != bookworm ]; then reason=; fi
  case "$level" in
    E) echo "  $tag: an error"; unexcused=$((unexcused + 1)) ;;
    W)
      if [[ $reason == excused:* ]]; then
        echo "  $tag: ${reason#excused: }"
      else
        echo "  $tag: a warning not excused"
        unexcused=$((unexcused + 1))
      fi
      ;;
    *) echo "  $tag: ${reason:-no reason on file}" ;;
  esac
done <"$work/lintian.log"
[ "$unexcused" -eq 0 ] || fail "lintian: $unexcused error(s) or warning(s) not excused"
# A status of 2 is lintian's own failure, not a tag.
[ "$lintian_status" -ne 2 ] || fail "lintian did not run (status 2)"
passed lintian

echo "== blhc"
# Every compile and link command in the build log has the flags that dpkg-buildflags gives, the
# hardening ones included; the log shows every command (CMAKE_VERBOSE_MAKEFILE, as debhelper asks).
if ! blhc --bindnow "$work/sbuild.log" >"$work/blhc.log" 2>&1; then
  head -20 "$work/blhc.log"
  fail "blhc: $(wc -l <"$work/blhc.log") line(s) of the build log lack flags"
fi
compiles=$(grep -c -E '^cd .* && /usr/bin/c\+\+ .* -c ' "$work/sbuild.log" || true)
[ "$compiles" -gt 0 ] || fail "blhc: the build log shows no compile command"
echo "blhc: no flag missing in $compiles compile commands and the link commands"
passed blhc

echo "== hardening-check"
bash "$project/scripts/hardening-report.sh" "$work/dayvane_${version}_$arch.deb" || fail "hardening-check"
passed hardening-check

# piuparts and autopkgtest wait on the archive and on dpkg more than on the processor: they run
# side by side, each on a system of its own.
# piuparts: installed, removed and purged on a fresh minimal system, the package leaves nothing
# behind and changes nothing else.
piuparts_check() {
  mmdebstrap --quiet --variant=minbase --mode=root "$release" "$work/piuparts-base.tar.gz" "$mirror" \
    >"$work/piuparts-mmdebstrap.log" 2>&1 || { cat "$work/piuparts-mmdebstrap.log"; return 1; }
  piuparts --basetgz="$work/piuparts-base.tar.gz" --distribution="$release" --mirror="$mirror main" \
    "$work/dayvane_${version}_$arch.deb"
}
piuparts_check >"$work/piuparts.log" 2>&1 &
piuparts_pid=$!

echo "== autopkgtest on a session of the clean chroot"
# The tests of debian/tests against the built package, each on a fresh session with the package
# and the test's Depends installed from the archive; the source package brings the tests.
autopkgtest_status=0
autopkgtest --no-built-binaries --output-dir="$work/autopkgtest" \
  "$work/dayvane_${version}_$arch.deb" "$work/$dsc" -- schroot "$chroot_name" \
  >"$work/autopkgtest.log" 2>&1 || autopkgtest_status=$?
sed -n '/@@@@@@@@@@@@@@@@@@@@ summary/,$p' "$work/autopkgtest.log"
if [ "$autopkgtest_status" -ne 0 ]; then
  tail -60 "$work/autopkgtest.log"
  fail "autopkgtest (status $autopkgtest_status)"
fi
tests=$(sed -n '/@@@@@@@@@@@@@@@@@@@@ summary/,$p' "$work/autopkgtest.log" | grep -c ' PASS$' || true)
passed autopkgtest "passed ($tests tests)"

echo "== piuparts on a minimal $release"
piuparts_status=0
wait "$piuparts_pid" || piuparts_status=$?
piuparts_pid=
grep -E 'INFO: (PASS|FAIL)|ERROR:' "$work/piuparts.log" | sed 's/^[0-9.ms]* //' || true
if [ "$piuparts_status" -ne 0 ]; then
  tail -40 "$work/piuparts.log"
  fail "piuparts (status $piuparts_status)"
fi
passed piuparts "passed (install, remove, purge)"

if [ "${DAYVANE_REPROTEST:-0}" = 1 ]; then
  echo "== reprotest"
  # Two builds of the source package on this system, the second with the build path, the
  # locale, the time zone, the time (faketime), the environment, the home folder, the kernel's
  # name, the number of processors, the umask, the search path and address randomization varied;
  # the .debs must be the same bytes. The user and the host name (which need a second user and
  # a namespace of their own) and the order of files in folders (which needs a FUSE file system)
  # stay as they are on a throwaway root system.
  apt-get build-dep -y -q "$work/dayvane-${version%-*}/" >"$work/reprotest-build-deps.log" 2>&1 ||
    { tail -20 "$work/reprotest-build-deps.log"; fail "reprotest: the Build-Depends"; }
  reprotest_status=0
  (cd "$work" && reprotest --verbose --min-cpus="$(nproc)" --store-dir="$work/reprotest" \
    --variations=+all,-user_group,-domain_host,-fileordering "$dsc" -- null) \
    >"$work/reprotest.log" 2>&1 || reprotest_status=$?
  grep -E -i '^(Reproduction|reprotest: )|vary|variation' "$work/reprotest.log" | head -20 || true
  [ "$reprotest_status" -eq 0 ] || { tail -40 "$work/reprotest.log"; fail "reprotest (status $reprotest_status)"; }
  passed reprotest "reproducible (build path, locale, time zone, time and more varied)"
fi

summary="${verdicts[*]}"
say "PASSED: ${summary%;}"
