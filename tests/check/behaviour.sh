#!/usr/bin/env bash
# tree-check's options and its ways of ending: usage errors; several
# implementations at once, with --each, the table and the CSV; the comparison
# modes; an interruption, after which nothing is left running or on disk.
#   behaviour.sh TREE-CHECK BIN WRONG-BIN
set -uo pipefail
tree_check=$1 bin=$2 wrong=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/tmp"
export TMPDIR=$tmp/tmp
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
# expect STATUS TEXT -- ARGS...: tree-check ARGS exits with STATUS and prints
# TEXT (on standard output or error).
expect() {
  local status=$1 text=$2
  shift 3
  "$tree_check" "$@" >"$tmp/out" 2>&1
  local got=$?
  [ "$got" = "$status" ] || fail "tree-check $*: exit status $got, expected $status"
  grep -qF -- "$text" "$tmp/out" || fail "tree-check $*: no '$text' in: $(cat "$tmp/out")"
}

# Usage and set-up errors.
expect 2 "unknown PROGRAM 'split-repor'" -- split-repor -- "$bin/split-report"
expect 2 "no COMMAND given" -- split-report
expect 2 "no PROGRAM given" -- -- "$bin/split-report"
expect 2 "cannot run COMMAND './no-such-program'" -- split-report -- ./no-such-program
expect 2 "unknown option '--bogus'" -- split-report --bogus -- "$bin/split-report"
expect 2 "--runs needs a whole number" -- split-report --runs 0 -- "$bin/split-report"
expect 2 "holds no executable file" -- split-report --each "$tmp/tmp"
expect 0 "Usage: tree-check PROGRAM" -- --help
expect 0 "tree-check (tree suite)" -- --version

# Several implementations: two COMMANDs, one of them twice through --each.
mkdir "$tmp/each"
cp "$bin/sum-compare" "$wrong/equal-key-left" "$tmp/each/"
expect 1 "| \`$tmp/each/sum-compare\` | agrees | 30 |" -- sum-compare --runs 30 --jobs 2 \
  --csv "$tmp/table.csv" --each "$tmp/each" -- "$bin/sum-compare" -- "$wrong/no-final-newline"
grep -qF "| \`$wrong/no-final-newline\` | differs: output | " "$tmp/out" || fail "no row for no-final-newline: $(cat "$tmp/out")"
grep -qF "| \`$tmp/each/equal-key-left\` | differs: output | " "$tmp/out" || fail "no row for equal-key-left: $(cat "$tmp/out")"
[ "$(wc -l <"$tmp/table.csv")" = 5 ] || fail "the CSV table: $(cat "$tmp/table.csv")"
grep -q "^$bin/sum-compare,agrees,30,,,[0-9.]*$" "$tmp/table.csv" || fail "the CSV table: $(cat "$tmp/table.csv")"

# The comparison modes: without its trailing spaces, and with CR LF line ends,
# the output differs byte for byte, and agrees in the mode that allows it.
printf '#!/bin/sh\nexec "%s" | sed "s/ *$//"\n' "$bin/sum-compare" >"$tmp/trimmed"
printf '#!/bin/sh\nexec "%s" | sed "s/$/\\r/"\n' "$bin/sum-compare" >"$tmp/crlf"
chmod +x "$tmp/trimmed" "$tmp/crlf"
expect 1 "comparison: exact bytes" -- sum-compare --runs 20 -- "$tmp/trimmed"
expect 0 "comparison: trailing spaces and tabs ignored" -- sum-compare --runs 20 \
  --ignore-trailing-space -- "$tmp/trimmed"
expect 1 "first difference at line 1, column 1 (byte 1): expected '↵', got '␍'" -- sum-compare \
  --runs 20 -- "$tmp/crlf"
expect 0 "comparison: CR LF accepted as a line end" -- sum-compare --runs 20 --crlf -- "$tmp/crlf"

# An interruption ends the runs under way and removes their folders; tree-check
# then ends by the signal.
"$tree_check" tree-inorder --wall-limit 100 --cpu-limit 100 --jobs 2 -- "$wrong/sleep-on-empty" \
  >"$tmp/out" 2>&1 &
checker=$!
for _ in $(seq 100); do
  pgrep -f -- "^$wrong/sleep-on-empty" >/dev/null && break
  sleep 0.1
done
pgrep -f -- "^$wrong/sleep-on-empty" >/dev/null || fail "the interrupted run never started"
kill -INT "$checker"
wait "$checker"
status=$?
[ "$status" = 130 ] || fail "interrupted: exit status $status, expected 130 (SIGINT)"
if pgrep -f -- "^$wrong/sleep-on-empty" >/dev/null; then
  fail "interrupted: still running: $(pgrep -af -- "^$wrong/sleep-on-empty")"
fi
[ -z "$(ls -A "$tmp/tmp")" ] || fail "left in the temporary folder: $(ls -A "$tmp/tmp")"
grep -q "interrupted" "$tmp/out" || fail "interrupted: no message: $(cat "$tmp/out")"
exit $failed
