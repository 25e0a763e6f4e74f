#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` puts the programs, the desktop entry, the icon, the metainfo file, the manual
# pages, dayvane-cal's bash completion, and the copyright file and the changelog when the build
# installs them (DAYVANE_INSTALL_PACKAGE_DOCS; a distribution's build leaves them out) in place:
# installs the build tree under /usr of a scratch DESTDIR, checks that exactly these files are
# there where a desktop looks for them, validates the installed desktop entry and metainfo file,
# and lets appstreamcli check the installed tree as a whole (the metainfo's launchable finds its
# desktop entry, the entry's icon is found).
#
#   install_tree.sh CMAKE BUILD_DIR
#       the tree of an existing build
#   install_tree.sh CMAKE --as-make-run SOURCE_DIR BUILD_DIR
#       first a build in BUILD_DIR as `make run` makes it: a release without tests or benchmarks,
#       of the program's target alone
set -euo pipefail

usage="usage: $0 CMAKE BUILD_DIR | $0 CMAKE --as-make-run SOURCE_DIR BUILD_DIR"
[ $# -eq 2 ] || [ $# -eq 4 ] || { echo "$usage" >&2; exit 2; }
cmake=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/destdir"  # the DESTDIR, which holds the installed files alone
prefix="$root/usr"
mkdir "$root"

if [ $# -eq 4 ]; then
  [ "$2" = --as-make-run ] || { echo "$usage" >&2; exit 2; }
  build=$4
  "$cmake" -S "$3" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDAYVANE_BUILD_TESTS=OFF \
    -DDAYVANE_BUILD_BENCH=OFF >"$scratch/configure.log" 2>&1 || {
    cat "$scratch/configure.log"
    echo "FAIL: configuring as make run does"
    exit 1
  }
  "$cmake" --build "$build" -j "$(nproc)" --target dayvane >"$scratch/build.log" 2>&1 || {
    tail -40 "$scratch/build.log"
    echo "FAIL: building the program's target as make run does"
    exit 1
  }
  echo "built as make run does"
else
  build=$2
fi

DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >"$scratch/install.log" || {
  cat "$scratch/install.log"
  echo "FAIL: cmake --install"
  exit 1
}

failures=0
package_docs=(share/doc/dayvane/copyright share/doc/dayvane/changelog.gz)
if grep -q '^DAYVANE_INSTALL_PACKAGE_DOCS:BOOL=ON$' "$build/CMakeCache.txt"; then
  expected_docs=("${package_docs[@]}")
else
  expected_docs=()
  for file in "${package_docs[@]}"; do
    if [ -e "$prefix/$file" ]; then
      echo "FAIL: $file was installed by a build that leaves it to its packaging"
      failures=$((failures + 1))
    else
      echo "ok: no $file"
    fi
  done
fi
for file in \
  bin/dayvane \
  bin/dayvane-cal \
  share/applications/dayvane.desktop \
  share/icons/hicolor/scalable/apps/dayvane.svg \
  share/metainfo/invalid.dayvane.Dayvane.metainfo.xml \
  share/man/man1/dayvane.1.gz \
  share/man/man1/dayvane-cal.1.gz \
  share/bash-completion/completions/dayvane-cal \
  "${expected_docs[@]}"; do
  if [ -f "$prefix/$file" ]; then
    echo "ok: $file"
  else
    echo "FAIL: $file was not installed"
    failures=$((failures + 1))
  fi
done
[ -x "$prefix/bin/dayvane" ] || { echo "FAIL: bin/dayvane is not executable"; failures=$((failures + 1)); }
# The command-line program runs from the installed tree and needs no Qt.
if [ -x "$prefix/bin/dayvane-cal" ]; then
  # Each output is read whole before it is searched: a search that stops at its first match would
  # end the writer early, and the pipeline's status would then be the writer's broken pipe.
  page=$("$prefix/bin/dayvane-cal" 3 2004 || true)
  grep -qx '     March 2004' <<<"$page" ||
    { echo "FAIL: the installed dayvane-cal does not print March 2004"; failures=$((failures + 1)); }
  libraries=$(ldd "$prefix/bin/dayvane-cal")
  if grep -q 'libQt' <<<"$libraries"; then
    echo "FAIL: dayvane-cal links Qt"
    failures=$((failures + 1))
  fi
else
  echo "FAIL: bin/dayvane-cal is not executable"
  failures=$((failures + 1))
fi

# The desktop entry names the installed program and icon.
desktop="$prefix/share/applications/dayvane.desktop"
if [ -f "$desktop" ]; then
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
  [ -x "$prefix/bin/$exec_name" ] || { echo "FAIL: Exec=$exec_name is not in bin/"; failures=$((failures + 1)); }
  compgen -G "$prefix/share/icons/hicolor/*/apps/$icon_name.*" >/dev/null ||
    { echo "FAIL: no hicolor icon named $icon_name"; failures=$((failures + 1)); }
fi

for file in "$desktop" "$prefix/share/metainfo/invalid.dayvane.Dayvane.metainfo.xml"; do
  bash "$here/validate.sh" "$file" || failures=$((failures + 1))
done

if ! appstreamcli validate-tree --no-net "$root"; then
  echo "FAIL: appstreamcli validate-tree --no-net"
  failures=$((failures + 1))
fi

# The tree check has teeth: it refuses the tree without the desktop entry, and with the metainfo
# file under a name other than its id.
metainfo="$prefix/share/metainfo/invalid.dayvane.Dayvane.metainfo.xml"
if [ -f "$desktop" ] && [ -f "$metainfo" ]; then
  mv "$desktop" "$root/dayvane.desktop"
  if appstreamcli validate-tree --no-net "$root" >/dev/null 2>&1; then
    echo "FAIL: validate-tree passed a tree without its desktop entry"
    failures=$((failures + 1))
  fi
  mv "$root/dayvane.desktop" "$desktop"
  mv "$metainfo" "$prefix/share/metainfo/dayvane.metainfo.xml"
  if appstreamcli validate-tree --no-net "$root" >/dev/null 2>&1; then
    echo "FAIL: validate-tree passed a metainfo file not named after its id"
    failures=$((failures + 1))
  fi
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "PASS: the installed tree"
