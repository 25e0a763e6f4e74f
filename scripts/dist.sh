#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the release tarball from git: the tree of the commit checked out, under the folder
# dayvane-VERSION/, as dayvane-VERSION.tar.xz. debian/ is left out: the Debian source package
# (3.0 (quilt)) takes this tarball as its orig tarball and brings debian/ beside it. The same
# commit gives the same tarball, byte for byte: git writes the entries in the tree's order with
# the commit's time, owner root and modes 0644 and 0755, and xz compresses on one thread.
#
#   dist.sh [OUTPUT_FOLDER]        build/dist by default; prints the tarball's path
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
output=${1:-$project/build/dist}
cd "$project"
version=$(sed -n 's/^project(Dayvane VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "dist: no version in CMakeLists.txt" >&2; exit 1; }
git rev-parse --verify -q HEAD >/dev/null || { echo "dist: $project is no git clone with a commit" >&2; exit 1; }
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "dist: the tarball holds the last commit; changes not committed are left out" >&2
fi

mkdir -p "$output"
tarball=$output/dayvane-$version.tar.xz
git -c tar.umask=022 archive --format=tar --prefix="dayvane-$version/" HEAD -- . ':(exclude)debian' |
  xz -T1 -6 -c >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
