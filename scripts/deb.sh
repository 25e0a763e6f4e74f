#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package, and the binary packages, from the commit checked out, as a
# distribution builds them: make dist's tarball is the orig tarball, the tree is unpacked from
# it with the commit's debian/ beside it, and dpkg-buildpackage builds there. Everything is
# written into build/deb/ (or OUTPUT_FOLDER): dayvane_VERSION.orig.tar.xz, the .dsc and
# .debian.tar.xz, and with the binary packages the .debs, .buildinfo and .changes.
#
#   deb.sh [--source-only] [OUTPUT_FOLDER]
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
source_only=
if [ "${1:-}" = --source-only ]; then
  source_only=1
  shift
fi
output=$(mkdir -p "${1:-$project/build/deb}" && cd "${1:-$project/build/deb}" && pwd)
cd "$project"

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=${version%-*}
project_version=$(sed -n 's/^project(Dayvane VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ "$upstream" = "$project_version" ] || {
  echo "deb: debian/changelog is at $version, the project at $project_version" >&2
  exit 1
}

tarball=$(bash scripts/dist.sh "$output")
orig=$output/dayvane_$upstream.orig.tar.xz
mv "$tarball" "$orig"
tree=$output/dayvane-$upstream
rm -rf "$tree"
tar -xf "$orig" -C "$output"
git archive --format=tar HEAD debian | tar -xf - -C "$tree"

cd "$tree"
if [ -n "$source_only" ]; then
  # Cleaning the tree needs debhelper alone, not the Build-Depends.
  dpkg-buildpackage --build=source --no-sign --no-check-builddeps
else
  dpkg-buildpackage --build=full --no-sign
fi
ls -1 "$output"/dayvane_"$version"* "$orig"
