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
options=(--fail-on "error,warning")
# Newer lintian runs as root only when told that it may.
lintian_help=$(lintian --help 2>&1 || true)
if grep -q -- --allow-root <<<"$lintian_help"; then options+=(--allow-root); fi
lintian "${options[@]}" "${packages[0]}"
echo "lintian: no error and no warning"

# Debian's hardening check of the package's two programs; control-flow protection, which it
# cannot find in any Debian program, is checked in the objects compiled for them instead.
bash "$(dirname "$0")/hardening-report.sh" "${packages[0]}"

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
