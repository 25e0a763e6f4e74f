#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a desktop entry with desktop-file-validate or an AppStream metainfo file with
# `appstreamcli validate --no-net`, by the file's name. An error or a warning fails; hints and
# infos are printed and pass.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 FILE.desktop|FILE.metainfo.xml" >&2; exit 2; }
file=$1
[ -f "$file" ] || { echo "FAIL: $file does not exist" >&2; exit 1; }

case "$file" in
  *.desktop)
    # desktop-file-validate ends with 0 after warnings; its report is read as well.
    status=0
    report=$(desktop-file-validate "$file" 2>&1) || status=$?
    [ -z "$report" ] || echo "$report"
    if [ "$status" -ne 0 ] || grep -q -E ': (error|warning): ' <<<"$report"; then
      echo "FAIL: desktop-file-validate $file" >&2
      exit 1
    fi
    ;;
  *.metainfo.xml)
    # appstreamcli ends with a non-zero status on an error or a warning.
    if ! appstreamcli validate --no-net "$file"; then
      echo "FAIL: appstreamcli validate --no-net $file" >&2
      exit 1
    fi
    ;;
  *)
    echo "FAIL: no validator for $file" >&2
    exit 2
    ;;
esac
echo "PASS: $file"
