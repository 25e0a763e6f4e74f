#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A run as root in a throwaway chroot stays safe whatever the environment: each fault that such a
# run can do is replayed on a scratch tree, through scripts/chroot-run.sh as
# scripts/test-on-debian.sh uses it (by chroot_run_driver.sh), and through test-on-debian.sh itself
# up to its first step, with a stand-in for debootstrap:
#   - a TMPDIR that is not canonical (a trailing slash, a symlink, "..") works, and one with a
#     blank or another character that a shell word or a path comparison trips on is refused;
#   - a host folder lent to the chroot keeps its files however the run ends;
#   - processes left running in the chroot are ended, and nothing waits for ever;
#   - two runs started together get displays of their own, each with its own cookie;
#   - a signal ends the running step at once and gives a verdict line;
#   - no variable switches the private namespaces off;
#   - nothing is written outside the folders that mktemp made.
#
#   chroot_run_test.sh PROJECT_FOLDER
#
# Needs root and namespaces (status 77, skipped, without them).
set -uo pipefail

project=${1:?usage: $0 PROJECT_FOLDER}
library=$project/scripts/chroot-run.sh
driver=$project/tests/scripts/chroot_run_driver.sh
[ "$(id -u)" -eq 0 ] || { echo "skipped: the runs need root"; exit 77; }
unshare --mount --pid --fork --mount-proc --propagation private true 2>/dev/null ||
  { echo "skipped: no mount and PID namespaces can be made here"; exit 77; }

scratch=$(realpath "$(mktemp -d /tmp/chroot-run-test.XXXXXX)")
# Nothing of a run may stay mounted here; should it, it is unmounted before anything is removed.
clean_scratch() {
  local target
  for target in $(findmnt -rn -o TARGET | grep -F "$scratch/" | sort -r); do
    umount -l "$target"
  done
  rm -rf --one-file-system "$scratch"
}
trap clean_scratch EXIT

failures=0
passes=0
section_start=$SECONDS
# section TITLE: the time of the section before, and the new one's title.
section() {
  [ -z "${section_title:-}" ] || echo "   ($((SECONDS - section_start)) s)"
  section_title=$1
  section_start=$SECONDS
  [ -z "$section_title" ] || echo "== $section_title"
}
check() { # check WHAT COMMAND...: the command must succeed
  local what=$1
  shift
  if "$@"; then
    passes=$((passes + 1))
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}
last_line() { tail -n 1 "$1"; }
same() { [ "$1" = "$2" ] || { echo "    got:      $1"; echo "    expected: $2"; return 1; }; }
starts_with() { [[ $1 == "$2"* ]] || { echo "    got:      $1"; echo "    expected: $2..."; return 1; }; }
nothing_mounted_under() { ! findmnt -rn -o TARGET | grep -qF "$1"; }
gone() { [ ! -e "$1" ]; }
# processes_named TEXT: the processes anywhere on the machine whose command line has TEXT (read
# by this shell itself, so that no process of the search is found).
processes_named() {
  local process words
  for process in /proc/[0-9]*; do
    mapfile -d '' words 2>/dev/null <"$process/cmdline" || continue
    [[ " ${words[*]} " == *" $1 "* ]] && echo "${process#/proc/}"
  done
  return 0
}
# bounded_wait PID SECONDS: waits for the background job PID (the leader of its process group) at
# most SECONDS; its status, or 124 when the group had to be killed.
bounded_wait() {
  local tries
  for tries in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; return; }
    sleep 0.1
  done
  echo "    still running after $2 s ($tries tries), killed: $1"
  kill -s KILL -- "-$1" 2>/dev/null || kill -s KILL "$1"
  wait "$1"
  return 124
}
# children PID: the processes that PID started, one a line.
children() {
  local list=()
  read -r -a list 2>/dev/null <"/proc/$1/task/$1/children" || true
  printf '%s\n' "${list[@]}"
}
# await_file FILE: at most 20 s.
await_file() {
  local tries
  for tries in $(seq 200); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  echo "    no $1 after $tries tries"
  return 1
}

# A host folder to lend, with what it must still hold afterwards.
host=$scratch/host
mkdir -p "$host/sub"
echo one >"$host/a"
echo two >"$host/sub/b"
host_files() { (cd "$host" && find . -type f -exec sha256sum {} + | sort); }
host_before=$(host_files)
host_intact() { same "$(host_files)" "$host_before"; }

runs=0
# next_run: a new $out for a run's output and a new $facts folder for what it saw.
next_run() {
  runs=$((runs + 1))
  out=$scratch/out.$runs
  facts=$scratch/facts.$runs
  mkdir "$facts"
}
# drive CASE [HOST]: a new run of the driver (with the environment given before the call), bounded
# to 60 s.
drive() {
  next_run
  timeout -k 5 60 bash "$driver" "$library" "$1" "$facts" "${2:-}" >"$out" 2>&1
}
# start CASE [HOST]: the same in the background, in a process group of its own (job control is
# on), with SIGINT not ignored, as from a terminal; sets run.
start() {
  next_run
  bash "$driver" "$library" "$1" "$facts" "${2:-}" >"$out" 2>&1 &
  run=$!
}
show() { sed 's/^/    | /' "$out"; }

base=$scratch/base
mkdir "$base"
ln -s "$base" "$scratch/link"

section "a TMPDIR that is not canonical: the run's folders are made in its canonical form"
for form in "$base/" "$base//" "$base/." "$scratch/link" "$scratch/link/" "$base/../base"; do
  TMPDIR=$form drive lend "$host" || true
  check "TMPDIR=$form: the verdict" same "$(last_line "$out")" "scratch lend: PASSED: lent $host" || show
  check "TMPDIR=$form: the run's folder in the canonical TMPDIR" \
    starts_with "$(cat "$facts/work" 2>/dev/null)" "$base/scratch."
  check "TMPDIR=$form: the run's folder removed" gone "$(cat "$facts/work" 2>/dev/null)"
  check "TMPDIR=$form: the lent folder keeps its files" host_intact
  check "TMPDIR=$form: the logs kept" test -f "$(cat "$facts/logs" 2>/dev/null)/lend.log"
done
check "nothing of the runs is mounted here" nothing_mounted_under "$scratch"

section "a TMPDIR with a blank or another unsafe character is refused, and nothing is made in it"
# shellcheck disable=SC2016 # a folder named with a dollar sign
unsafe=("with space" $'with\ttab' "semi;colon" "quote'mark" 'star*' 'dollar$HOME' 'back\slash'
  $'new\nline')
for name in "${unsafe[@]}"; do
  mkdir "$scratch/$name"
  TMPDIR=$scratch/$name drive lend "$host"
  status=$?
  check "TMPDIR=$name: refused" same "$status" 1
  check "TMPDIR=$name: the verdict" grep -qF "scratch lend: FAILED: refuses TMPDIR \"$scratch/$name\"" "$out"
  check "TMPDIR=$name: nothing made in it" same "$(ls -A "$scratch/$name")" ""
done
ln -s "$scratch/with space" "$scratch/link-to-space"
TMPDIR=$scratch/link-to-space drive lend "$host"
check "a symlink to a folder with a blank: the verdict" same "$(last_line "$out")" \
  "scratch lend: FAILED: refuses TMPDIR \"$scratch/link-to-space\" ($scratch/with space): letters, digits and . _ + - alone may name its folders"
TMPDIR=$scratch/none drive lend "$host"
check "a TMPDIR that does not exist: the verdict" same "$(last_line "$out")" \
  "scratch lend: FAILED: TMPDIR \"$scratch/none\" is not a folder"

section "a lent folder keeps its files however the run ends"
TMPDIR=$base drive lend-and-fail "$host"
check "a failed phase: the verdict" same "$(last_line "$out")" \
  "scratch lend-and-fail: FAILED: failed with $host lent" || show
check "a failed phase: the lent folder keeps its files" host_intact
check "a failed phase: the run's folder removed" gone "$(cat "$facts/work")"
TMPDIR=$base drive lend-and-err "$host"
check "a command failing under set -e: the verdict" starts_with "$(last_line "$out")" \
  "scratch lend-and-err: FAILED: the scratch case lend-and-err: \"false\" ended with status 1 (line " || show
check "a command failing under set -e: the lent folder keeps its files" host_intact
check "a command failing under set -e: the run's folder removed" gone "$(cat "$facts/work")"
TMPDIR=$base drive lend-beside "$host"
work=$(cat "$facts/work")
check "a mount that the clean-up leaves: the verdict" same "$(last_line "$out")" \
  "scratch lend-beside: FAILED: left $work in place: still mounted under it: $work/beside" || show
check "a mount that the clean-up leaves: the lent folder keeps its files" host_intact
check "a mount that the clean-up leaves: the run's folder stays" test -f "$work/root/own"
rm -rf --one-file-system "$work"
check "nothing of the runs is mounted here" nothing_mounted_under "$scratch"

section "processes left running in the chroot are ended, and nothing waits for ever"
token=86399.$RANDOM$RANDOM
start=$SECONDS
TMPDIR=$scratch/link/ drive lingering "$token"
check "left processes: the verdict" same "$(last_line "$out")" \
  "scratch lingering: PASSED: left three sleepers" || show
check "left processes: the run ended within 30 s" test $((SECONDS - start)) -lt 30
check "left processes: none of them runs" same "$(processes_named "sleep $token")" ""
check "left processes: the run's folder removed" gone "$(cat "$facts/work")"

section "two runs started together: a display each, each with its own cookie"
mkdir "$scratch/together"
set -m
TMPDIR=$base start display "$scratch/together"
first=$run first_facts=$facts first_out=$out
TMPDIR=$base start display "$scratch/together"
second=$run second_facts=$facts second_out=$out
for _ in $(seq 300); do
  [ -s "$first_facts/display" ] && [ -s "$second_facts/display" ] && break
  sleep 0.1
done
# Both are running now; each checks its display again once both have one.
: >"$scratch/together/go"
bounded_wait "$first" 60
bounded_wait "$second" 60
set +m
first_display=$(cat "$first_facts/display" 2>/dev/null)
second_display=$(cat "$second_facts/display" 2>/dev/null)
check "together: the first's verdict" same "$(last_line "$first_out")" \
  "scratch display: PASSED: display $first_display" || out=$first_out show
check "together: the second's verdict" same "$(last_line "$second_out")" \
  "scratch display: PASSED: display $second_display" || out=$second_out show
check "together: two displays ($first_display, $second_display)" \
  test -n "$first_display" -a "$first_display" != "$second_display"

section "a signal ends the running step at once, and the verdict is the last line"
set -m
# the run's first process: the child of the unshare that the driver started.
first_process() { children "$(children "$run")"; }
signals=(
  "TERM run 143"
  "INT run 130"
  "HUP run 129"
  "INT group 130"
  "TERM first-process 143"
)
for entry in "${signals[@]}"; do
  read -r signal target expected_status <<<"$entry"
  TMPDIR=$base start step "$host"
  await_file "$facts/step-ready"
  case $target in
    run) kill -s "$signal" "$run" ;;
    group) kill -s "$signal" -- "-$run" ;;
    first-process) kill -s "$signal" "$(first_process)" ;;
  esac
  signalled=$SECONDS
  bounded_wait "$run" 30
  status=$?
  what="SIG$signal to the $target"
  check "$what: ended within 10 s" test $((SECONDS - signalled)) -le 10
  check "$what: the status" same "$status" "$expected_status"
  check "$what: the verdict" same "$(last_line "$out")" \
    "scratch step: FAILED: stopped by SIG$signal during the scratch case step" || show
  check "$what: the step's process ended" same "$(processes_named "sleep $(cat "$facts/token")")" ""
  check "$what: the lent folder keeps its files" host_intact
  check "$what: the run's folder removed" gone "$(cat "$facts/work")"
done
# SIGKILL leaves no time for a clean-up: the namespaces go, with every mount, and the run that
# started them says so.
TMPDIR=$base start step "$host"
await_file "$facts/step-ready"
kill -s KILL "$(first_process)"
bounded_wait "$run" 30
# (unshare's status then is 1 or 137, as its version has it.)
check "SIGKILL to the first process: the verdict" grep -qxE \
  "scratch step: FAILED: ended with status (1|137) before its verdict \(killed\?\); its folders in $base may be left" \
  <(last_line "$out") || show
check "SIGKILL to the first process: the step's process ended" \
  same "$(processes_named "sleep $(cat "$facts/token")")" ""
check "SIGKILL to the first process: the lent folder keeps its files" host_intact
check "nothing of the runs is mounted here" nothing_mounted_under "$scratch"
rm -rf "$(cat "$facts/work")"
set +m

section "no variable switches the private namespaces off"
own_mnt=$(readlink /proc/self/ns/mnt)
own_pid=$(readlink /proc/self/ns/pid)
environments=("" "DAYVANE_OUTER_MOUNTS=anything" "DAYVANE_OUTER_MOUNTS=$own_mnt")
for environment in "${environments[@]}"; do
  mkdir "$scratch/facts.ns"
  # shellcheck disable=SC2086 # an empty environment is no word
  TMPDIR=$base env $environment timeout 60 bash "$driver" "$library" namespaces "$scratch/facts.ns" \
    >"$scratch/out.ns" 2>&1
  what="with \"$environment\""
  check "$what: the verdict" same "$(last_line "$scratch/out.ns")" "scratch namespaces: PASSED: wrote its namespaces"
  check "$what: a mount namespace of its own" test "$(cat "$scratch/facts.ns/mnt")" != "$own_mnt"
  check "$what: a PID namespace of its own" test "$(cat "$scratch/facts.ns/pid")" != "$own_pid"
  check "$what: its first process" same "$(cat "$scratch/facts.ns/process")" 1
  rm -rf "$scratch/facts.ns"
done
# The first process of a PID namespace that still sees this machine's /proc (and mounts):
# it starts itself again in namespaces of its own.
mkdir "$scratch/facts.ns"
TMPDIR=$base timeout 60 unshare --pid --fork bash "$driver" "$library" namespaces "$scratch/facts.ns" \
  >"$scratch/out.ns" 2>&1
check "PID 1 of a namespace with this machine's /proc: the verdict" \
  same "$(last_line "$scratch/out.ns")" "scratch namespaces: PASSED: wrote its namespaces"
check "PID 1 of a namespace with this machine's /proc: a mount namespace of its own" \
  test "$(cat "$scratch/facts.ns/mnt")" != "$own_mnt"
rm -rf "$scratch/facts.ns"

section "nothing is written outside the folders that mktemp made"
fresh=$scratch/fresh
mkdir "$fresh"
TMPDIR=$fresh drive lend "$host"
TMPDIR=$fresh drive lend "$host"
made=$(cd "$fresh" && ls -A)
check "two runs: two logs' folders named by mktemp, and nothing else (${made//$'\n'/ })" \
  test "$(grep -cxE 'scratch-logs\.[A-Za-z0-9]{6}' <<<"$made")" = 2 -a "$(wc -l <<<"$made")" = 2
check "two runs: the logs' folders are private" \
  same "$(find "$fresh" -mindepth 1 -maxdepth 1 -perm 700 | wc -l)" 2

section "test-on-debian.sh itself, with a stand-in for debootstrap"
if command -v Xvfb >/dev/null && command -v xauth >/dev/null && command -v xwininfo >/dev/null; then
  fake=$scratch/fake-bin
  mkdir -p "$fake" "$scratch/debootstrap/scripts"
  : >"$scratch/debootstrap/scripts/trixie"
  # The stand-in: says what it was asked, then fails or sleeps as the case wants.
  cat >"$fake/debootstrap" <<'EOF'
#!/bin/bash
echo "debootstrap stand-in: $*"
[ -e "$FAKE_DEBOOTSTRAP_READY" ] || : >"$FAKE_DEBOOTSTRAP_READY"
[ "$FAKE_DEBOOTSTRAP" = sleep ] && exec sleep "$FAKE_DEBOOTSTRAP_TOKEN"
exit 3
EOF
  chmod +x "$fake/debootstrap"
  debian_run() { # debian_run TMPDIR MODE: the script in the background, its output in $out
    runs=$((runs + 1))
    out=$scratch/out.$runs
    ready=$scratch/ready.$runs
    token=298.$RANDOM$RANDOM
    TMPDIR=$1 PATH=$fake:$PATH DEBOOTSTRAP_DIR=$scratch/debootstrap \
      DAYVANE_DEBIAN_MIRROR=http://127.0.0.1/debian DAYVANE_OUTER_MOUNTS=anything \
      FAKE_DEBOOTSTRAP=$2 FAKE_DEBOOTSTRAP_READY=$ready FAKE_DEBOOTSTRAP_TOKEN=$token \
      bash "$project/scripts/test-on-debian.sh" trixie >"$out" 2>&1 &
    run=$!
  }
  debian=$scratch/debian
  mkdir "$debian"
  set -m
  debian_run "$debian" fail
  bounded_wait "$run" 60
  check "debootstrap failing: the status" same "$?" 1
  check "debootstrap failing: the verdict" same "$(last_line "$out")" \
    "test-on-debian trixie: FAILED: debootstrap trixie" || show
  made=$(cd "$debian" && ls -A)
  check "debootstrap failing: only the logs' folder is left (${made//$'\n'/ })" \
    grep -qxE 'dayvane-trixie-logs\.[A-Za-z0-9]{6}' <<<"$made"
  check "debootstrap failing: its log kept" grep -qF "debootstrap stand-in: --variant=minbase" \
    "$debian/$made/debootstrap.log"
  rm -rf "${debian:?}"/*

  debian_run "$debian" sleep
  await_file "$ready"
  check "during debootstrap: nothing of the run is mounted outside its namespace" \
    nothing_mounted_under "$debian"
  kill -s TERM "$run"
  signalled=$SECONDS
  bounded_wait "$run" 30
  check "SIGTERM during debootstrap: the status" same "$?" 143
  check "SIGTERM during debootstrap: ended within 10 s" test $((SECONDS - signalled)) -le 10
  check "SIGTERM during debootstrap: the verdict" starts_with "$(last_line "$out")" \
    "test-on-debian trixie: FAILED: stopped by SIGTERM during debootstrap trixie from the machine's Debian mirror into $debian/dayvane-trixie." || show
  check "SIGTERM during debootstrap: the stand-in ended" same "$(processes_named "sleep $token")" ""
  check "SIGTERM during debootstrap: only the logs' folder is left" \
    grep -qxE 'dayvane-trixie-logs\.[A-Za-z0-9]{6}' <<<"$(cd "$debian" && ls -A)"
  set +m

  TMPDIR=$scratch/with\ space timeout 60 bash "$project/scripts/test-on-debian.sh" trixie >"$out" 2>&1
  check "a TMPDIR with a blank: the verdict" same "$(last_line "$out")" \
    "test-on-debian trixie: FAILED: refuses TMPDIR \"$scratch/with space\" ($scratch/with space): letters, digits and . _ + - alone may name its folders"
else
  echo "(not run: Xvfb, xauth or xwininfo is missing, and the script would install them)"
fi

section ""
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
