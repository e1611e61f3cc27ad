#!/usr/bin/env bash
# Every Windows program on its example input under wine, against the Linux
# program of the same build: the same exit status, and the same output with
# every line end written as "\r\n", as a Windows console program writes it.
#   examples.sh BIN-DIR EXAMPLES-DIR WINE PROGRAM...
# A run whose launcher failed runs again (launch.sh); the last line counts the
# retries.
set -euo pipefail
bin=$1 examples=$2 wine=$3
shift 3
. "$(dirname "$0")/launch.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
for name in "$@"; do
  input=$examples/$name.txt
  status=0
  "$bin/$name" <"$input" >"$tmp/linux" || status=$?
  launch "$input" "$tmp/windows" "$tmp/errors" "$wine" "$bin/$name.exe"
  windows_status=$launch_status
  cat "$tmp/errors" >&2
  perl -pe 's/\n/\r\n/' "$tmp/linux" >"$tmp/expected"
  if [ "$status" != "$windows_status" ]; then
    echo "$name.exe: exit status $windows_status, the Linux program's $status"
    failed=1
  elif ! cmp -s "$tmp/expected" "$tmp/windows"; then
    echo "$name.exe: output differs from the Linux program's with \\r\\n line ends"
    diff <(od -c "$tmp/expected") <(od -c "$tmp/windows") | head -20
    failed=1
  else
    echo "$name.exe: $(tr '\r\n' '|' <"$tmp/windows" | head -c 100)"
  fi
done
echo "$# programs, $launch_retries launcher retries"
exit $failed
