#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps.sh asks apt only for the packages that are truly absent, and two runs
# started together take turns instead of racing for apt's locks. dpkg-query reads a scratch
# database (DPKG_ADMINDIR) whose packages stand in every state that dpkg knows, and a stand-in
# apt-get does what apt does with its locks: `update` fails at once on a lock that another holds,
# `install` waits for dpkg's lock as long as DPkg::Lock::Timeout says (not at all without it), and
# then marks its packages installed in the scratch database. Nothing is installed on this machine.
#
#   install_deps_test.sh PROJECT_FOLDER
set -uo pipefail

project=${1:?usage: $0 PROJECT_FOLDER}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export DPKG_ADMINDIR=$work/dpkg
mkdir -p "$DPKG_ADMINDIR" "$work/bin"
install_deps=$project/scripts/install-deps.sh

# A database with the packages of `run` and `test-on-debian` in these states.
states=(
  "cmake install ok installed"
  "make install ok triggers-pending"
  "g++ install ok half-configured"
  "qt6-base-dev install ok unpacked"
  "qt6-qpa-plugins deinstall ok config-files"
  "qt6-translations-l10n install ok installed"
  "debootstrap install ok triggers-awaited"
  "xvfb install ok half-installed"
  "xauth hold ok installed"
  "x11-utils purge ok not-installed"
) # fonts-liberation2: unknown to dpkg
write_database() {
  local entry name status
  for entry in "${states[@]}"; do
    read -r name status <<<"$entry"
    printf 'Package: %s\nStatus: %s\nArchitecture: amd64\n' "$name" "$status"
    printf 'Version: 1\nMaintainer: nobody\nDescription: a stand-in\n'
    case $status in
      *triggers-pending) echo "Triggers-Pending: ldconfig" ;;
      *triggers-awaited) echo "Triggers-Awaited: man-db" ;;
    esac
    echo
  done >"$DPKG_ADMINDIR/status"
  : >"$work/apt.log"
}

cat >"$work/bin/apt-get" <<'EOF'
#!/bin/bash
# The stand-in for apt-get: its locks as apt's, its packages marked installed.
timeout=-n
while [ "$1" = -o ]; do
  case $2 in DPkg::Lock::Timeout=*) timeout="-w ${2#*=}" ;; esac
  shift 2
done
echo "apt-get $*" >>"$APT_LOG"
case $1 in
  update)
    exec {lock}>"$APT_LISTS_LOCK"
    flock -n "$lock" || { echo "E: Could not get lock $APT_LISTS_LOCK"; exit 100; }
    sleep 1
    ;;
  install)
    shift
    exec {lock}>"$APT_DPKG_LOCK"
    # shellcheck disable=SC2086 # -n, or -w and its seconds
    flock $timeout "$lock" || { echo "E: Could not get lock $APT_DPKG_LOCK"; exit 100; }
    for name in "$@"; do
      case $name in -*) continue ;; esac
      if grep -qx "Package: $name" "$DPKG_ADMINDIR/status"; then
        sed -i "/^Package: $name\$/,/^\$/ { s/^Status: .*/Status: install ok installed/; /^Triggers-/d }" \
          "$DPKG_ADMINDIR/status"
      else
        printf 'Package: %s\nStatus: install ok installed\nVersion: 1\nArchitecture: amd64\nMaintainer: nobody\nDescription: a stand-in\n\n' \
          "$name" >>"$DPKG_ADMINDIR/status"
      fi
    done
    sleep 1
    ;;
esac
EOF
chmod +x "$work/bin/apt-get"
export PATH=$work/bin:$PATH APT_LOG=$work/apt.log APT_LISTS_LOCK=$work/lists.lock \
  APT_DPKG_LOCK=$work/dpkg.lock

failures=0
check() { # check WHAT GOT EXPECTED
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1"
    diff <(printf '%s\n' "$3") <(printf '%s\n' "$2") | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}
apt_calls() { sed 's/ -q//g; s/ -y//; s/ --no-install-recommends//' "$work/apt.log"; }

write_database
output=$(bash "$install_deps" run 2>&1)
check "run: what is missing" "$output" "Installing for run: qt6-qpa-plugins fonts-liberation2"
check "run: what apt was asked" "$(apt_calls)" "apt-get update
apt-get install qt6-qpa-plugins fonts-liberation2"
output=$(bash "$install_deps" test-on-debian 2>&1)
check "test-on-debian: what is missing" "$output" "Installing for test-on-debian: xvfb x11-utils"
: >"$work/apt.log"
output=$(bash "$install_deps" run 2>&1)
check "run once more: nothing missing, apt not asked" "$output$(apt_calls)" ""

# Two runs started together: one installs, the other waits for it and then finds nothing missing.
write_database
bash "$install_deps" run >"$work/first" 2>&1 &
first=$!
bash "$install_deps" run >"$work/second" 2>&1 &
second=$!
wait "$first"
first_status=$?
wait "$second"
second_status=$?
check "together: both succeed" "$first_status $second_status" "0 0"
check "together: apt was asked once" "$(apt_calls)" "apt-get update
apt-get install qt6-qpa-plugins fonts-liberation2"
check "together: one installed, the other waited" "$(sort "$work/first" "$work/second")" \
  "Installing for run: qt6-qpa-plugins fonts-liberation2
Waiting for another install of this project's packages to end"

# Another program holds dpkg's lock for two seconds: the install waits for it.
write_database
exec {held}>"$work/dpkg.lock"
flock "$held"
(sleep 2 && flock -u "$held") &
output=$(bash "$install_deps" run 2>&1)
status=$?
exec {held}>&-
check "dpkg's lock held by another: waited and installed" "$status $output" \
  "0 Installing for run: qt6-qpa-plugins fonts-liberation2"

[ "$failures" -eq 0 ]
