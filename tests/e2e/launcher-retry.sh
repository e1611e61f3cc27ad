#!/usr/bin/env bash
# The case runner and the wine scripts tell a launcher that failed from a
# program that failed: a stand-in launcher fails its first K starts the way
# wine's loader does (status 127 and glibc's "Inconsistency detected by
# ld.so", after writing some output that must not be trusted), or fails in a
# way that is the program's (status 127 without the message, or the message
# with another status), then runs the program.
#   launcher-retry.sh RUNNER BIN-DIR
set -euo pipefail
runner=$1 bin=$2
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat >"$tmp/launcher" <<'LAUNCHER'
#!/usr/bin/env bash
# Fails the first FAILURES starts with STATUS, writing MESSAGE to standard error.
n=$(cat "$STATE" 2>/dev/null || echo 0)
echo $((n + 1)) >"$STATE"
if [ "$n" -lt "$FAILURES" ]; then
  printf 'half an answer'
  printf '%s\n' "$MESSAGE" >&2
  exit "$STATUS"
fi
exec "$@"
LAUNCHER
chmod +x "$tmp/launcher"
cat >"$tmp/one.cases" <<'CASES'
program tree-inorder
case two keys
in "2 2 1"
out "1 2 "
CASES
loader="Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion \`ns != LM_ID_BASE || i == nloaded' failed!"

failed=0
# Runs the case runner (RUNNER-ARGUMENTS, then the one case) with the stand-in
# launcher set by $failures, $status and $message, and checks its status, the
# launcher's starts and the runner's last line against $want_status,
# $want_starts and $want_line.
check_runner() { # label, runner arguments...
  local label=$1 got_status=0 starts line
  shift
  rm -f "$tmp/state"
  STATE=$tmp/state FAILURES=$failures STATUS=$status MESSAGE=$message \
    "$runner" "$@" "$tmp/one.cases" >"$tmp/out" 2>"$tmp/err" || got_status=$?
  starts=$(cat "$tmp/state")
  line=$(tail -n 1 "$tmp/out")
  if [ "$got_status" != "$want_status" ] || [ "$starts" != "$want_starts" ] ||
    [ "$line" != "$want_line" ]; then
    echo "FAIL $label, $failures failing starts ($status, '${message:0:30}'): status $got_status," \
      "$starts starts, last line '$line'; expected $want_status, $want_starts, '$want_line'"
    cat "$tmp/out"
    failed=1
  fi
}
# Each row: the launcher's failing starts, their status and message; then
# the runner's expected status, the starts it makes and its last line; then
# what launch.sh gives: status, retries and output.
while IFS='|' read -r failures status message want_status want_starts want_line want_launched; do
  [ -n "$failures" ] || continue
  [ "$message" = loader ] && message=$loader
  check_runner runner --bin "$bin" --launcher "$tmp/launcher"
  # The same through the wine scripts' launch function.
  rm -f "$tmp/state"
  printf '2 2 1' >"$tmp/input"
  (
    . "$here/../wine/launch.sh"
    STATE=$tmp/state FAILURES=$failures STATUS=$status MESSAGE=$message \
      launch "$tmp/input" "$tmp/output" "$tmp/errors" "$tmp/launcher" "$bin/tree-inorder" >/dev/null
    echo "$launch_status $launch_retries $(tr " " _ <"$tmp/output")" >"$tmp/launched"
  )
  if [ "$(cat "$tmp/launched")" != "$want_launched" ]; then
    echo "FAIL launch.sh, $failures failing starts ($status): '$(cat "$tmp/launched")'," \
      "expected '$want_launched'"
    failed=1
  fi
done <<TABLE
0|127|loader|0|1|1 cases, 0 failed, 0 launcher retries|0 0 1_2_
2|127|loader|0|3|1 cases, 0 failed, 2 launcher retries|0 2 1_2_
4|127|loader|0|5|1 cases, 0 failed, 4 launcher retries|0 4 1_2_
9|127|loader|1|5|1 cases, 1 failed, 4 launcher retries|127 4 half_an_answer
1|127|not found|1|1|1 cases, 1 failed, 0 launcher retries|127 0 half_an_answer
1|1|loader|1|1|1 cases, 1 failed, 0 launcher retries|1 0 half_an_answer
TABLE
# Programs that are launchers themselves (--hosted: the WebAssembly build's
# wasi-run links), whose host may go away: retried on that line and 127 only.
mkdir "$tmp/hosted"
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$tmp/launcher" "$bin/tree-inorder" >"$tmp/hosted/tree-inorder"
chmod +x "$tmp/hosted/tree-inorder"
host="tree-inorder: the WASI host went away: no answer"
while IFS='|' read -r failures status message want_status want_starts want_line; do
  [ "$message" = host ] && message=$host
  check_runner hosted --bin "$tmp/hosted" --hosted
done <<TABLE
2|127|host|0|3|1 cases, 0 failed, 2 launcher retries
9|127|host|1|5|1 cases, 1 failed, 4 launcher retries
1|134|host|1|1|1 cases, 1 failed, 0 launcher retries
1|127|trap unreachable|1|1|1 cases, 1 failed, 0 launcher retries
TABLE
[ "$failed" = 0 ] && echo "launcher failures retried, program failures not"
exit $failed
