#!/usr/bin/env bash
# Runs a program under valgrind's memcheck on its example and on 2,000 keys,
# ascending or in a scattered order: it must start (no program restarts itself
# or changes its limits), make no memory error, lose no heap block (a tree kept
# to the end of the run is still reachable, through its pool, never lost), and
# print the same output with the same exit status as without valgrind.
#   memcheck.sh VALGRIND PROGRAM EXAMPLE FORMAT ORDER
# FORMAT is how the program reads its keys: counted (a count, then the keys),
# zero (the keys, then 0) or hex (the same, the first key in hexadecimal).
# ORDER is ascending, or scattered (distinct keys in no order).
set -uo pipefail
valgrind=$1
program=$2
example=$3
format=$4
order=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v format="$format" -v order="$order" 'BEGIN {
  n = 2000
  if (format == "counted") printf "%d\n", n
  for (i = 1; i <= n; i++) {
    key = order == "ascending" ? i : i * 7919 % 100003 + 1
    printf(i == 1 && format == "hex" ? "%x " : "%d ", key)
  }
  print(format == "counted" ? "" : "0")
}' >"$work/keys"

status=0
for input in "$example" "$work/keys"; do
  "$program" <"$input" >"$work/plain"
  plain=$?
  "$valgrind" -q --leak-check=full --errors-for-leak-kinds=definite,indirect --error-exitcode=99 \
    "$program" <"$input" >"$work/checked"
  checked=$?
  if [ "$checked" != "$plain" ] || ! cmp -s "$work/plain" "$work/checked"; then
    echo "under valgrind, on ${input##*/}: status $checked (without: $plain)"
    diff "$work/plain" "$work/checked" | head -20
    status=1
  fi
done
exit $status
