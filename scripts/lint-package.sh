#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's own check of the package that `make package` built: every error and every warning of
# lintian fails it.
#
#   lint-package.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
shopt -s nullglob
packages=("$build"/dayvane_*.deb)
[ ${#packages[@]} -eq 1 ] || {
  echo "expected one package in $build, found ${#packages[@]}" >&2
  exit 1
}
echo "lintian ${packages[0]##*/}:"
options=(--fail-on error,warning)
# Newer lintian runs as root only when told that it may.
lintian_help=$(lintian --help 2>&1 || true)
if grep -q -- --allow-root <<<"$lintian_help"; then options+=(--allow-root); fi
lintian "${options[@]}" "${packages[0]}"
echo "lintian: no error and no warning"

# Debian's hardening check of the package's two programs. Some items cannot say yes on Debian 12
# and 13, whatever the build does, and are left out of the verdict here:
# - control-flow protection: the C library's start files (Scrt1.o, crti.o, crtn.o) carry no IBT
#   or SHSTK note, so the linker drops the note from every program (Debian's own /usr/bin/ls
#   included). The objects compiled for the two programs carry it, which the loop below checks
#   instead;
# - fortified functions in the window program: the only fortifiable calls it makes are the
#   standard library's inline copies into buffers of a size known only at run time, which the
#   compiler cannot check. The terminal program's formatted writes into fixed buffers are
#   fortified, and its check keeps the item;
# - branch protection (newer hardening-check), which only ARM processors have.
# Every other item must say yes; the output is read rather than the exit status, as the items and
# the options that skip them differ between releases.
echo "hardening-check:"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "${packages[0]}" "$unpacked"
excused="Control flow integrity"
[ "$(dpkg --print-architecture)" = arm64 ] || excused+="|Branch Protection"
hardened() {
  local report
  report=$(hardening-check "$1" || true)
  printf '%s\n' "$report"
  ! grep -E '^ [^:]+: no\b' <<<"$report" | grep -Ev "^ ($2): no\b"
}
hardened "$unpacked/usr/bin/dayvane" "$excused|Fortify Source functions" || exit 1
hardened "$unpacked/usr/bin/dayvane-cal" "$excused" || exit 1

unmarked=0
while IFS= read -r -d '' object; do
  readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK' || {
    echo "no IBT and SHSTK note: $object"
    unmarked=$((unmarked + 1))
  }
done < <(find "$build"/src/{engine,toolkit,app,cal} -name '*.o' -print0)
[ "$unmarked" -eq 0 ] || exit 1
# No function here has a frame big enough to need stack-clash probes, so the check above says
# "unknown"; the flag itself must still be on every compile of the two programs.
for flags in "$build"/src/{engine,toolkit,app,cal}/CMakeFiles/*/flags.make; do
  for flag in -fstack-clash-protection -fcf-protection -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
    grep -q -e "$flag" "$flags" || { echo "$flag is missing from $flags"; exit 1; }
  done
done
echo "hardening-check: every item but those excused above; every object compiled with IBT and SHSTK,"
echo "and with stack-clash protection, fortified calls and the stack protector"
