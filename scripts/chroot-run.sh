# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The pieces of a run as root in a throwaway chroot, for a script that sources this file under
# `set -Eeuo pipefail`:
#
#   begin_run TITLE PREFIX "$0" "$@"     first of all: the private namespaces, the traps, the folders
#   run_phase HEADING FUNCTION [ARG...]  each phase, timed; FUNCTION calls `passed NOTE` or `fail WHY`
#
# The run goes on in a mount and PID namespace of its own: begin_run starts the script once more in
# new ones, whatever the environment says, and goes on only as the first process of a PID
# namespace whose /proc it sees (a fact that no variable can fake). So nothing mounted for the
# chroot is seen outside, no process of the run sees another run's, and every process of the run
# ends with its first one. Each step (run_step, start_step) runs in a PID namespace of its own
# below that, so that it is ended whole by killing that namespace's first process.
#
# Its files live in two folders that mktemp makes in the canonical form of TMPDIR (/var/tmp when
# unset), which must be named by letters, digits and ". _ + -" alone: the run's own ($work, with
# the chroot in $root, removed at the end) and the logs' ($logs, kept; its path is printed).
# The clean-up ends every process of the namespace, unmounts everything under $root (a mount of its
# own, so `umount -R` takes its whole tree), and removes $work only when the kernel lists nothing
# mounted under it. The last line printed is the verdict, "TITLE: PASSED: NOTE; NOTE" or
# "TITLE: FAILED: WHY", on every exit but SIGKILL; a signal ends the running step at once. The
# status is 0 when it passed, 1 when it failed, 128 + the signal when a signal ended it.
# A script may define before_removal, run by the clean-up once every process has ended.

run_title=
run_prefix=
work=
root=
logs=
verdict_failure=
verdict_notes=()
phase_heading=
run_start=$SECONDS
error_status=0
error_line=
error_command=
started_steps=()
xvfb_pid=
xdisplay=
xauthority=

# The status of a failed run inside the namespaces, which no error of unshare's has; the script
# that started it exits 1 then.
failed_status=3

print_verdict() { echo "$run_title: $*"; }

# fail WHY: ends the run with the verdict "FAILED: WHY".
fail() {
  verdict_failure=$*
  exit 1
}

# passed NOTE: one part of the verdict "PASSED: ...".
passed() { verdict_notes+=("$*"); }

# A name or path that the clean-up may compare as text and that no shell word splits.
safe_name() { [[ $1 =~ ^[A-Za-z0-9._+-]+$ ]]; }
safe_path() { [[ $1 =~ ^(/[A-Za-z0-9._+-]+)+$ ]]; }

# Whether this shell is the first process of a PID namespace and /proc is that namespace's: then
# it runs in the mount namespace that was made with it. Only unshare or a container makes this so.
in_private_namespaces() {
  local proc_pid=
  [ "$$" -eq 1 ] || return 1
  read -r proc_pid _ </proc/self/stat 2>/dev/null || return 1
  [ "$proc_pid" = 1 ]
}

# begin_run TITLE PREFIX SCRIPT [ARGUMENT...]: outside the private namespaces, runs SCRIPT again
# inside new ones and exits with its status; inside, sets the traps and makes the folders.
begin_run() {
  run_title=$1
  run_prefix=$2
  local script=$3
  shift 3
  safe_name "$run_prefix" || {
    print_verdict "FAILED: \"$run_prefix\" cannot name a folder"
    exit 1
  }
  in_private_namespaces || supervise_in_private_namespaces "$script" "$@"
  trap finish EXIT
  trap 'stop_on_signal HUP' HUP
  trap 'stop_on_signal INT' INT
  trap 'stop_on_signal TERM' TERM
  trap 'note_error $? "$LINENO" "$BASH_COMMAND"' ERR
  # In a container's namespace too, nothing mounted here is passed on to another.
  mount --make-rprivate /
  make_private_folders
}

# Runs the script in new namespaces and passes a signal on to it, so that its clean-up runs and
# its verdict is printed; after a signal, waits a bounded time for it.
supervise_in_private_namespaces() {
  local script=$1
  shift
  [ "$(id -u)" -eq 0 ] || {
    print_verdict "FAILED: needs root (unshare, mount and chroot)"
    exit 1
  }
  local why
  why=$(unshare --mount --pid --fork --mount-proc --propagation private true 2>&1) || {
    print_verdict "FAILED: cannot make a mount and PID namespace of its own: $why"
    exit 1
  }
  # Started in the background, the run would ignore SIGINT as every background command of a
  # script does, and then could not trap it.
  unshare --mount --pid --fork --kill-child=TERM --mount-proc --propagation private \
    env --default-signal=INT bash "$script" "$@" &
  inner_unshare=$!
  forwarded=
  trap 'forward_signal HUP' HUP
  trap 'forward_signal INT' INT
  trap 'forward_signal TERM' TERM
  local status=0 limit=120
  # A trapped signal ends a wait early; the run itself goes on until the signal passed on ends it.
  while [ -z "$forwarded" ] && kill -0 "$inner_unshare" 2>/dev/null; do
    wait "$inner_unshare" 2>/dev/null || true
  done
  if [ -n "$forwarded" ]; then
    await_end "$inner_unshare" "$limit" || status=$?
    if [ "$status" -eq 124 ]; then
      kill_children_of "$inner_unshare"
      await_end "$inner_unshare" 10 || true
      print_verdict "FAILED: did not end within $limit s of SIG$forwarded and was killed;" \
        "its folders in ${TMPDIR:-/var/tmp} may be left"
      exit 1
    fi
  fi
  status=0
  wait "$inner_unshare" 2>/dev/null || status=$?
  # The run prints its verdict on every exit but SIGKILL, and then exits 0, failed_status or 128 +
  # the signal; any other status (unshare's own, when the run was killed) comes without one.
  case $status in
    0 | 129 | 130 | 143) exit "$status" ;;
    "$failed_status") exit 1 ;;
    *)
      print_verdict "FAILED: ended with status $status before its verdict (killed?);" \
        "its folders in ${TMPDIR:-/var/tmp} may be left"
      exit 1
      ;;
  esac
}

# forward_signal SIGNAL: the signal to the run's first process, once unshare has started it.
forward_signal() {
  forwarded=$1
  local tries init=
  for tries in $(seq 50); do
    read -r init _ < <(children_of "$inner_unshare") || true
    [ -n "$init" ] && break
    kill -0 "$inner_unshare" 2>/dev/null || return 0
    sleep 0.1
  done
  [ -z "$init" ] || kill -s "$1" "$init" 2>/dev/null || true
}

children_of() { cat "/proc/$1/task/$1/children" 2>/dev/null || true; }
kill_children_of() {
  local child
  for child in $(children_of "$1"); do
    kill -s KILL "$child" 2>/dev/null || true
  done
}

# note_error STATUS LINE COMMAND: keeps the first failure that set -e acts on for the verdict
# (each function call that the failure ends is reported after it).
note_error() {
  [ -z "$error_command" ] || return 0
  error_status=$1 error_line=$2 error_command=$3
}

stop_on_signal() {
  trap '' HUP INT TERM
  verdict_failure="stopped by SIG$1${phase_heading:+ during $phase_heading}"
  case $1 in
    HUP) exit 129 ;;
    INT) exit 130 ;;
    *) exit 143 ;;
  esac
}

# The run's folder and the logs' folder, made by mktemp in the canonical TMPDIR; the chroot's
# folder is a mount of its own.
make_private_folders() {
  local given=${TMPDIR:-/var/tmp} base=''
  if ! base=$(realpath -e -- "$given" 2>/dev/null) || [ ! -d "$base" ]; then
    fail "TMPDIR \"$given\" is not a folder"
  fi
  safe_path "$base" ||
    fail "refuses TMPDIR \"$given\" ($base): letters, digits and . _ + - alone may name its folders"
  work=$(mktemp -d "$base/$run_prefix.XXXXXX")
  work=$(realpath -e -- "$work")
  safe_path "$work" || fail "mktemp made \"$work\", which the clean-up could not compare safely"
  logs=$(mktemp -d "$base/$run_prefix-logs.XXXXXX")
  echo "the logs go to $logs"
  root=$work/root
  mkdir "$root"
  mount --bind "$root" "$root"
}

# run_phase HEADING FUNCTION [ARGUMENT...]: one phase, its heading first and its time last.
run_phase() {
  phase_heading=$1
  shift
  echo "== $phase_heading"
  local start=$SECONDS
  "$@"
  echo "[time] $phase_heading: $((SECONDS - start)) s"
  phase_heading=
}

# step_words [PROC]: sets step to the words that run a command in a PID namespace of its own,
# with its own /proc at PROC (/proc when not given). The command's first process is that
# namespace's first, so killing it ends every process the command started, and the command sees
# no process of another.
step_words() { step=(unshare --pid --fork --kill-child "--mount-proc${1:+=$1}"); }

# run_step SECONDS LOG COMMAND [ARGUMENT...]: COMMAND in a PID namespace of its own, its output in
# LOG; returns its status, or 124 when it ran SECONDS and was ended.
run_step() {
  local limit=$1 log=$2
  shift 2
  local step
  step_words ""
  start_step "$log" "${step[@]}" "$@"
  local status=0
  await_end "$step_pid" "$limit" || status=$?
  if [ "$status" -eq 124 ]; then
    end_step "$step_pid"
    echo "ended after $limit s: $*" >>"$log"
  fi
  step_pid=
  return "$status"
}

# start_step LOG WORD...: the words (a step_words command) run in the background; sets step_pid.
start_step() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 </dev/null &
  step_pid=$!
  started_steps+=("$step_pid")
}

# end_step PID: ends a step by its namespace: its first process is killed, and with it the kernel
# ends every other; unshare, which waits for them, then ends too.
end_step() {
  kill_children_of "$1"
  await_end "$1" 20 && return 0
  kill -s KILL "$1" 2>/dev/null || true
  await_end "$1" 10 || true
}

# await_end PID SECONDS: waits for the background process PID of this shell, at most SECONDS;
# returns its status, or 124 when it still runs. It looks every tenth of a second for two seconds,
# then every second; a signal cuts each look short.
await_end() {
  local pid=$1 limit=$2 start=$SECONDS tick=0.1 status=0
  while kill -0 "$pid" 2>/dev/null; do
    [ $((SECONDS - start)) -lt "$limit" ] || return 124
    pause "$tick"
    [ $((SECONDS - start)) -lt 2 ] || tick=1
  done
  # Bash keeps the status of a background process that it has reaped.
  wait "$pid" 2>/dev/null || status=$?
  return "$status"
}

# pause SECONDS: a sleep that a signal cuts short.
pause() {
  sleep "$1" &
  wait "$!" || true
}

# The virtual display: an Xvfb that takes the first free display number itself (-displayfd) and
# lets in only the clients with its cookie ($xauthority). Sets xdisplay.
start_virtual_display() {
  local cookie server_auth=$work/xvfb.auth display_file=$work/xvfb.display number=
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  xauthority=$work/xauthority
  : >"$server_auth"
  : >"$xauthority"
  # The server takes every cookie of its file, whatever display the entry names.
  xauth -q -f "$server_auth" add :0 . "$cookie"
  : >"$display_file"
  Xvfb -displayfd 3 -auth "$server_auth" -nolisten tcp -noreset -screen 0 1280x1024x24 \
    3>"$display_file" >"$logs/xvfb.log" 2>&1 </dev/null &
  xvfb_pid=$!
  local tries
  for tries in $(seq 300); do
    read -r number <"$display_file" && [ -n "$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(tail -3 "$logs/xvfb.log")"
    pause 0.1
  done
  [ -n "$number" ] || fail "Xvfb named no display within 30 s (tried $tries times)"
  xdisplay=:$number
  xauth -q -f "$xauthority" add "$xdisplay" . "$cookie"
}

stop_virtual_display() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  await_end "$xvfb_pid" 10 || {
    kill -s KILL "$xvfb_pid" 2>/dev/null || true
    await_end "$xvfb_pid" 5 || true
  }
  xvfb_pid=
}

# Every process of the namespace but this one: TERM, then KILL, each with a bounded wait.
end_every_process() {
  in_private_namespaces || return 1
  local signal tries
  for signal in TERM KILL; do
    kill -s "$signal" -- -1 2>/dev/null || true
    for tries in $(seq 50); do
      others_running || return 0
      sleep 0.1
    done
  done
  echo "still running after SIGKILL (tried $tries times):$(others_running list)" >&2
  return 1
}

# others_running [list]: whether a process of the namespace but this one runs (a zombie does not).
others_running() {
  local process stat state found=1
  for process in /proc/[0-9]*; do
    [ "$process" = /proc/1 ] && continue
    read -r stat <"$process/stat" 2>/dev/null || continue
    state=${stat##*) }
    [ "${state%% *}" = Z ] && continue
    found=0
    [ "${1:-}" = list ] || return 0
    printf ' %s' "$stat"
  done
  return "$found"
}

# mounts_under FOLDER: the mount points at or under FOLDER, as the kernel lists them.
mounts_under() {
  findmnt -rn -o TARGET | awk -v folder="$1" '$0 == folder || index($0, folder "/") == 1'
}

# Ends the processes, unmounts the chroot's tree and removes the run's folder when nothing is
# mounted under it any more; the logs' folder stays.
clean_up() {
  stop_virtual_display
  # A step's first process takes no SIGTERM from here; the steps go first, by their namespaces.
  local step
  for step in "${started_steps[@]}"; do
    ! kill -0 "$step" 2>/dev/null || end_step "$step"
  done
  end_every_process || {
    clean_up_failed "processes of the run still ran after SIGKILL${work:+, so $work stays}"
    return
  }
  if declare -F before_removal >/dev/null; then
    before_removal || echo "before_removal ended with status $?" >&2
  fi
  [ -n "$work" ] || return 0
  if mountpoint -q -- "$root"; then
    umount -R -- "$root" 2>/dev/null || umount -l -- "$root"
  fi
  local left
  left=$(mounts_under "$work" | tr '\n' ' ')
  if [ -n "$left" ]; then
    clean_up_failed "left $work in place: still mounted under it: ${left% }"
    return
  fi
  rm -rf --one-file-system -- "$work"
}

# clean_up_failed WHY: the verdict's failure, or its second part when a phase failed first.
clean_up_failed() { verdict_failure=${verdict_failure:+$verdict_failure; and }$*; }

finish() {
  local status=$?
  trap '' HUP INT TERM
  set +e
  if [ -z "$verdict_failure" ] && [ "$status" -ne 0 ]; then
    verdict_failure="${phase_heading:+$phase_heading: }\"$error_command\" ended with status"
    verdict_failure+=" $error_status (line $error_line)"
  fi
  clean_up
  # A run that ended before writing a log leaves no folder for it.
  [ -z "$logs" ] || ! rmdir -- "$logs" 2>/dev/null || logs=''
  [ -z "$logs" ] || echo "the logs are in $logs"
  echo "[time] in all: $((SECONDS - run_start)) s"
  if [ -n "$verdict_failure" ]; then
    print_verdict "FAILED: $verdict_failure"
    case $status in
      129 | 130 | 143) ;;
      *) status=$failed_status ;;
    esac
  else
    local notes='' note
    for note in "${verdict_notes[@]}"; do
      notes+=${notes:+; }$note
    done
    print_verdict "PASSED: $notes"
  fi
  exit "$status"
}
