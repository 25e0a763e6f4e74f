#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# validate.sh must fail on a faulty desktop entry or metainfo file: each fault below is put into a
# copy of a good file, and the copy must be refused. The good files themselves must pass.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 GOOD.desktop GOOD.metainfo.xml" >&2; exit 2; }
validate="$(dirname "$0")/validate.sh"
desktop=$1
metainfo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
expect() {  # expect pass|fail FILE WHAT
  local want=$1 file=$2 what=$3 got=pass
  bash "$validate" "$file" >"$work/out" 2>&1 || got=fail
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: validate.sh gave $got, expected $want"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
  else
    echo "ok: $what ($got)"
  fi
}

expect pass "$desktop" "the desktop entry"
expect pass "$metainfo" "the metainfo file"

# Faults in the desktop entry: a sed expression applied to a copy => what it breaks. Each is sed's
# own text, where "$a" appends a line.
# shellcheck disable=SC2016
desktop_faults=(
  '/^Name=/d => no Name'
  's/^Type=Application$/Type=Program/ => an unknown Type'
  's/^Exec=dayvane/Exec=dayvane %q/ => an unknown field code in Exec'
  's/^Terminal=false$/Terminal=no/ => a boolean that is not a boolean'
  '$a Frobnicate=yes => an unknown key'
  's/^Icon=dayvane$/Icon=dayvane.svg/ => an icon name with an extension (an error reported with status 0)'
  's/^Comment=.*/Comment=Dayvane/ => a Comment equal to the Name (a warning, status 0)'
)
for entry in "${desktop_faults[@]}"; do
  expression=${entry%% => *}
  what=${entry#* => }
  copy="$work/faulty.desktop"
  sed -e "$expression" "$desktop" >"$copy"
  cmp -s "$copy" "$desktop" && { echo "FAIL: '$expression' changed nothing"; failures=$((failures + 1)); continue; }
  expect fail "$copy" "desktop entry with $what"
done

# Faults in the metainfo file.
metainfo_faults=(
  's|<id>[^<]*</id>|<id>dayvane.desktop</id>| => an id that is not reverse-DNS'
  '/<metadata_license>/d => no metadata licence'
  '/<name>/d => no name'
  '/<launchable/d => no launchable'
  '/<description>/,/<\/description>/d => no description'
  's|<url type="homepage">|<url type="home">| => an unknown URL type'
  's|date="[^"]*"|date="24.01.2004"| => a release date that is not ISO 8601'
  's|<release version="[^"]*"|<release| => a release without a version'
)
for entry in "${metainfo_faults[@]}"; do
  expression=${entry%% => *}
  what=${entry#* => }
  copy="$work/faulty.metainfo.xml"
  sed -e "$expression" "$metainfo" >"$copy"
  cmp -s "$copy" "$metainfo" && { echo "FAIL: '$expression' changed nothing"; failures=$((failures + 1)); continue; }
  expect fail "$copy" "metainfo with $what"
done

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
