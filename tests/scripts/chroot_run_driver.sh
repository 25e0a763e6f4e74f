#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A run of scripts/chroot-run.sh on a scratch chroot, without debootstrap, for its test:
#
#   chroot_run_driver.sh LIBRARY CASE FACTS_FOLDER [HOST_FOLDER]
#
# CASE chooses what the one phase does; the driver writes what it saw into FACTS_FOLDER, and the
# test reads it there and judges the verdict line:
#   lend           lends HOST_FOLDER to the chroot (also under a tmpfs of its own), then passes
#   lend-and-fail  the same, then fails
#   lend-and-err   the same, then a command fails under set -e
#   lend-beside    the same, and lends HOST_FOLDER beside the chroot too, where no clean-up
#                  unmounts it
#   lingering      leaves sleepers of HOST_FOLDER seconds running in the chroot (one ignores
#                  SIGTERM, one is an orphan, one is a step's), then passes
#   display        starts the virtual display, checks its cookie, then holds it until HOST_FOLDER/go
#   step           lends HOST_FOLDER, then runs a step for 300 s (the test signals the run meanwhile);
#                  the step's sleep is named by FACTS_FOLDER/token
#   namespaces     writes its namespaces and process number
set -Eeuo pipefail

library=$1
case=$2
facts=$3
host=${4:-}
# shellcheck source=scripts/chroot-run.sh
source "$library"
begin_run "scratch $case" scratch "$0" "$@"

# The chroot's own bash and sleep, with the libraries they need.
populate_root() {
  local program library
  for program in /bin/bash /bin/sleep; do
    cp --parents -L "$program" "$root"
    for library in $(ldd "$program" | grep -o '/[^ ]*'); do
      cp --parents -L "$library" "$root"
    done
  done
}

lend() {
  echo "$root" >"$facts/root"
  echo "$work" >"$facts/work"
  echo "$logs" >"$facts/logs"
  mkdir -p "$root/lent" "$root/deep"
  mount --bind "$host" "$root/lent"
  mount -t tmpfs tmpfs "$root/deep"
  mkdir "$root/deep/lent"
  mount --bind "$host" "$root/deep/lent"
  echo "a file of the chroot's own" >"$root/own"
  echo "a log" >"$logs/lend.log"
}

phase() {
  case $case in
    lend) lend && passed "lent $host" ;;
    lend-and-fail) lend && fail "failed with $host lent" ;;
    lend-and-err)
      lend
      false
      ;;
    lend-beside)
      lend
      mkdir "$work/beside"
      mount --bind "$host" "$work/beside"
      passed "lent $host beside the chroot"
      ;;
    lingering)
      echo "$work" >"$facts/work"
      populate_root
      local token=$host
      # Outside any step: as the program that `make run` started was.
      chroot "$root" /bin/bash -c "trap '' TERM; exec sleep $token" &
      chroot "$root" /bin/bash -c "/bin/sleep $token &" &
      local step
      step_words "$root/proc"
      start_step "$logs/step.log" "${step[@]}" chroot "$root" /bin/sleep "$token"
      pause 0.5
      passed "left three sleepers"
      ;;
    display)
      echo "$logs" >"$facts/logs"
      start_virtual_display
      echo "$xdisplay" >"$facts/display"
      XAUTHORITY=$xauthority xwininfo -display "$xdisplay" -root >/dev/null
      if XAUTHORITY=/dev/null xwininfo -display "$xdisplay" -root >/dev/null 2>&1; then
        fail "$xdisplay let in a client without its cookie"
      fi
      local tries
      for tries in $(seq 300); do
        [ -e "$host/go" ] && break
        pause 0.1
      done
      XAUTHORITY=$xauthority xwininfo -display "$xdisplay" -root >/dev/null ||
        fail "$xdisplay went away after $tries tries"
      passed "display $xdisplay"
      ;;
    step)
      lend
      local token=299.$RANDOM$RANDOM
      echo "$token" >"$facts/token"
      run_step 300 "$logs/step.log" bash -c ": >'$facts/step-ready'; exec sleep $token"
      passed "the step ran for 300 s"
      ;;
    namespaces)
      readlink /proc/self/ns/mnt >"$facts/mnt"
      readlink /proc/self/ns/pid >"$facts/pid"
      echo "$$" >"$facts/process"
      passed "wrote its namespaces"
      ;;
    *) fail "no case \"$case\"" ;;
  esac
}

run_phase "the scratch case $case" phase
