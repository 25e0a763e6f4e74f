#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening check of the two programs in a .deb, the project's own or the Debian
# package: prints hardening-check's report of each and fails when an item says no. Some items
# cannot say yes on Debian 12 and 13, whatever the build does, and are left out of the verdict:
# - control-flow protection: the C library's start files (Scrt1.o, crti.o, crtn.o) carry no IBT
#   or SHSTK note, so the linker drops the note from every program (Debian's own /usr/bin/ls
#   included);
# - fortified functions in the window program: the only fortifiable calls it makes are the
#   standard library's inline copies into buffers of a size known only at run time, which the
#   compiler cannot check. The terminal program's formatted writes into fixed buffers are
#   fortified, and its check keeps the item;
# - branch protection (newer hardening-check), which only ARM processors have.
# The output is read rather than the exit status, as the items and the options that skip them
# differ between releases.
#
#   hardening-report.sh PACKAGE.deb
set -euo pipefail

package=${1:?usage: $0 PACKAGE.deb}
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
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
echo "hardening-check: every item but those excused"
