#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command and prints how long it took, as one phase of a longer run:
#
#   timed.sh NAME COMMAND [ARGUMENT...]
#
# The line "[time] NAME: SECONDS s" follows the command's own output; the command's exit status is
# the script's.
set -uo pipefail

name=${1:?usage: $0 NAME COMMAND [ARGUMENT...]}
shift
start=$SECONDS
"$@"
status=$?
echo "[time] $name: $((SECONDS - start)) s"
exit $status
