#!/usr/bin/env bash
# Runs a program on its example input under valgrind's memcheck: it must
# start (no program restarts itself or changes its limits), make no memory
# error, and print the same output with the same exit status as without it.
#   memcheck.sh VALGRIND PROGRAM INPUT
set -uo pipefail
valgrind=$1
program=$2
input=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" <"$input" >"$work/plain"
plain=$?
"$valgrind" -q --error-exitcode=99 "$program" <"$input" >"$work/checked"
checked=$?
if [ "$checked" != "$plain" ] || ! cmp -s "$work/plain" "$work/checked"; then
  echo "under valgrind: status $checked (without: $plain)"
  diff "$work/plain" "$work/checked" | head -20
  exit 1
fi
