#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tree's static checks, each failing on any finding:
#
#   lint.sh shellcheck   shellcheck on every shell script of the tree
#   lint.sh cppcheck     cppcheck's unused-function check of src/
#   lint.sh              both
#
# The scripts are found in the files that git lists (tracked, and new ones not ignored), so that a
# new script is checked from its first run: a file named *.sh or *.bash, one whose first line
# starts sh, bash or dash, or one that names its shell to shellcheck in its first lines
# ("# shellcheck shell=bash": the pieces that scripts source, the bash completion). Outside a git
# checkout (the copy that test-on-debian makes in its chroot) a throwaway repository lists the
# tree, so that .gitignore still leaves the build folders out. shellcheck reads .shellcheckrc.
#
# cppcheck reads the sources alone, without Qt's headers. Debian 12's cppcheck (2.10) then takes
# a function that overrides one of a Qt class for a function that nothing calls: the functions
# that Qt calls are excused in .ci/cppcheck-suppressions.xml, each with its reason, and an excuse
# that no longer matches is reported ("information"). Newer ones (Debian 13's 2.17) know that
# an override is called through its base class and report none of them, nor the Qt headers that
# they do not look for (missingIncludeSystem); with "information" they note which checkers ran
# and where they stopped following branches, which the exhaustive check level takes away. Which
# kind this cppcheck is, a probe of one override tells.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd -P)
cd "$top"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The tree's files that are there (a deleted file stays listed until the deletion is committed),
# NUL-terminated.
tree_files() {
  local file listing=(git ls-files -z --cached --others --exclude-standard)
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$top" ]; then
    git init -q "$scratch/tree"
    listing=(git --git-dir="$scratch/tree/.git" --work-tree="$top" ls-files -z --others --exclude-standard)
  fi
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
  # grep -c reads to the end: -q would end the pipe under head.
  head -n 5 -- "$1" | grep -c '^# shellcheck shell=' >/dev/null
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

# Whether this cppcheck reports an override of a function of a class it cannot see as unused.
# Its whole report is read first: grep -q would end the pipe at the first match.
reports_overrides() {
  local report
  printf '%s\n' 'struct Shown : Unseen {' '  void paint() override;' '};' 'void Shown::paint() {}' \
    >"$scratch/override.cpp"
  report=$(cppcheck -q --enable=unusedFunction --std=c++20 "$scratch/override.cpp" 2>&1 || true)
  grep -q "'paint' is never used" <<<"$report"
}

check_unused_functions() {
  local words=(cppcheck -q --enable="unusedFunction,information" --std=c++20 --library=qt -I src
    --error-exitcode=1)
  if reports_overrides; then
    words+=(--suppress=missingIncludeSystem --suppress-xml=.ci/cppcheck-suppressions.xml)
  else
    words+=(--check-level=exhaustive --suppress=checkersReport)
  fi
  echo "cppcheck $(cppcheck --version | sed 's/^Cppcheck //'): unused functions in src"
  "${words[@]}" src || { echo "cppcheck: FAILED" >&2; return 1; }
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
