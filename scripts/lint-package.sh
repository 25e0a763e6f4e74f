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
