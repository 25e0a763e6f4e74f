#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tree's static checks, each failing on any finding:
#
#   lint.sh shellcheck   shellcheck on every shell script of the tree
#   lint.sh cppcheck     cppcheck's unused-function check of src/, the functions that Qt calls
#                        excused in .ci/cppcheck-suppressions.xml with their reasons
#   lint.sh              both
#
# The scripts are found in the files that git lists (tracked, and new ones not ignored), so that a
# new script is checked from its first run: a file named *.sh or *.bash, one whose first line
# starts sh, bash or dash, or one that names its shell to shellcheck in its first lines
# ("# shellcheck shell=bash": the pieces that scripts source, the bash completion). Outside a git
# checkout (the copy that test-on-debian makes in its chroot) a throwaway repository lists the
# tree, so that .gitignore still leaves the build folders out. shellcheck reads .shellcheckrc.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd -P)
cd "$top"

# The command that lists the tree's files, NUL-terminated.
listing=(git ls-files -z --cached --others --exclude-standard)
scratch=
trap '[ -z "$scratch" ] || rm -rf "$scratch"' EXIT
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$top" ]; then
  scratch=$(mktemp -d)
  git init -q "$scratch"
  listing=(git --git-dir="$scratch/.git" --work-tree="$top" ls-files -z --others --exclude-standard)
fi

# The tree's files that are there (a deleted file stays listed until the deletion is committed).
tree_files() {
  local file
  "${listing[@]}" | while IFS= read -r -d '' file; do
    [ -f "$file" ] && printf '%s\0' "$file"
  done
  return 0
}

is_shell_script() {
  local first
  case $1 in *.sh | *.bash) return 0 ;; esac
  IFS= read -r first <"$1" 2>/dev/null || [ -n "$first" ] || return 1
  [[ $first =~ ^#!.*[/[:space:]](ba|da)?sh([[:space:]]|$) ]] && return 0
  head -n 5 "$1" | grep -q '^# shellcheck shell='
}

check_scripts() {
  local file scripts=()
  while IFS= read -r -d '' file; do
    is_shell_script "$file" && scripts+=("$file")
  done < <(tree_files)
  [ ${#scripts[@]} -gt 0 ] || { echo "shellcheck: found no shell script in $top" >&2; return 1; }
  echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p'): ${#scripts[@]} scripts"
  shellcheck -- "${scripts[@]}" || { echo "shellcheck: FAILED" >&2; return 1; }
  echo "shellcheck: nothing found"
}

# "information" reports a suppression that no longer matches, so that the list never outlives
# the code it excuses.
check_unused_functions() {
  echo "cppcheck $(cppcheck --version | sed 's/^Cppcheck //'): unused functions in src"
  cppcheck -q --enable=unusedFunction,information --std=c++20 --library=qt -I src \
    --suppress=missingIncludeSystem --suppress-xml=.ci/cppcheck-suppressions.xml \
    --error-exitcode=1 src || { echo "cppcheck: FAILED" >&2; return 1; }
  echo "cppcheck: nothing found"
}

case ${1:-all} in
  shellcheck) check_scripts ;;
  cppcheck) check_unused_functions ;;
  all)
    status=0
    check_scripts || status=1
    check_unused_functions || status=1
    exit "$status"
    ;;
  *)
    echo "usage: $0 [shellcheck|cppcheck]" >&2
    exit 2
    ;;
esac
