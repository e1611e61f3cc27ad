#!/usr/bin/env bash
# A deliberately wrong implementation against the suite: tree-check must exit
# with status 1, report a difference of the kind given, with a minimal input of
# at most MOST numbers ("-": any size), which --replay shows again; nothing of
# the wrong program may be left running, and nothing in tree-check's temporary
# folder.
#   wrong-implementation.sh TREE-CHECK PROGRAM WRONG KIND MOST [OPTIONS...]
set -uo pipefail
tree_check=$1 program=$2 wrong=$3 kind=$4 most=$5
shift 5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/tmp"
fail() {
  echo "FAIL: $*"
  exit 1
}
"$tree_check" "$program" --temp-folder "$tmp/tmp" --runs 300 --jobs 2 --minimal-out "$tmp/minimal" \
  --csv "$tmp/table.csv" "$@" -- "$wrong" >"$tmp/report"
status=$?
cat "$tmp/report"
[ "$status" = 1 ] || fail "exit status $status, expected 1"
# implementation,verdict,runs,first failing family,minimal numbers,seconds
row=$(tail -n 1 "$tmp/table.csv")
verdict=$(cut -d, -f2 <<<"$row")
numbers=$(awk -F, '{print $(NF-1)}' <<<"$row")
[[ $verdict == "differs: $kind"* ]] || fail "verdict '$verdict', expected 'differs: $kind'"
[ -n "$numbers" ] || fail "no minimal input in '$row'"
[ "$most" = - ] || [ "$numbers" -le "$most" ] || fail "minimal input of $numbers numbers, more than $most"
[ "$(wc -w <"$tmp/minimal")" = "$numbers" ] || fail "--minimal-out does not hold $numbers numbers"
"$tree_check" "$program" --temp-folder "$tmp/tmp" --replay "$tmp/minimal" --jobs 1 --csv "$tmp/replay.csv" \
  "$@" -- "$wrong" >"$tmp/replay"
status=$?
[ "$status" = 1 ] || fail "--replay of the minimal input: exit status $status, expected 1"
[ "$(cut -d, -f2 <<<"$(tail -n 1 "$tmp/replay.csv")")" = "$verdict" ] ||
  fail "--replay of the minimal input: $(tail -n 1 "$tmp/replay.csv")"
# Nothing of it is left: no process runs the wrong program, the temporary
# folder is empty.
if pgrep -f -- "^$wrong( |$)" >/dev/null; then
  fail "processes of $wrong are still running: $(pgrep -af -- "^$wrong( |$)")"
fi
[ -z "$(ls -A "$tmp/tmp")" ] || fail "left in the temporary folder: $(ls -A "$tmp/tmp")"
echo "reported as '$verdict', minimal input of $numbers numbers"
