#!/usr/bin/env bash
# How programs of both families end when the world around them gives out:
# - a reader that stops reading (`| head -c 1`): the run ends within seconds
#   with status 1, even while input keeps coming;
# - a full disk (`> /dev/full`) or a file-size limit: status 1;
# - memory, on a tree as deep as it is large: under any address-space limit
#   the run either gives its whole answer or ends with the exhaustion message
#   and status 1, never by a signal.
#   process-limits.sh BIN EXAMPLES
set -uo pipefail
bin=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# 200000 random keys, count-prefixed; 200000 measurements, zero-terminated.
awk 'BEGIN { srand(11); print 200000
  for (i = 0; i < 200000; i++) printf "%d ", int(rand() * 4294967296) - 2147483648 }' >"$work/keys"
awk 'BEGIN { srand(12); for (i = 0; i < 200000; i++) printf "%d ", int(rand() * 2e9) + 1; print 0 }' \
  >"$work/measurements"

# PROGRAM INPUT: INPUT is a file, or "endless" for `yes 5`.
while read -r program input; do
  if [ "$input" = endless ]; then
    timeout 20 bash -c 'yes 5 | "$1" | head -c 1 >/dev/null; exit "${PIPESTATUS[1]}"' _ "$bin/$program"
  else
    timeout 20 bash -c '"$1" <"$2" | head -c 1 >/dev/null; exit "${PIPESTATUS[0]}"' _ \
      "$bin/$program" "$work/$input"
  fi
  status=$?
  [ "$status" != 124 ] || status="124, still running after 20 s"
  [ "$status" = 1 ] || fail "$program | head -c 1: status $status"
done <<EOF
tree-inorder keys
tree-show keys
split-branching keys
nearest-descent endless
nearest-lines endless
avl-inorder measurements
EOF

for program in split-report leaf-depth prune-report nearest-descent avl-show unique-five; do
  "$bin/$program" <"$examples/$program.txt" >/dev/full
  status=$?
  [ "$status" = 1 ] || fail "$program > /dev/full: status $status"
done

# A file-size limit of one byte (SIGXFSZ at its default action, whatever the
# caller ignores): the write that would pass the limit fails, and the run ends
# with status 1, not by the signal.
for program in split-report leaf-depth tree-show node-count nearest-descent avl-show unique-five; do
  env --default-signal=XFSZ prlimit --fsize=1 "$bin/$program" <"$examples/$program.txt" >"$work/out"
  status=$?
  [ "$status" = 1 ] || fail "$program under a file-size limit of 1 byte: status $status"
done

# A descending chain of 8000 keys, under address-space limits from the
# smallest one in which the program runs at all, 64 KiB apart, up to the
# first one in which it gives its whole answer.
awk 'BEGIN { print 8000; for (k = 8000; k > 0; k--) printf "%d ", k }' >"$work/chain"
message='Greska pri alociranju memorije'
for program in tree-inorder split-report split-solve sum-compare; do
  "$bin/$program" <"$work/chain" >"$work/whole"
  limit=$((1 << 20))
  until prlimit --as=$limit "$bin/$program" </dev/null >/dev/null 2>&1 || ((limit > 1 << 30)); do
    limit=$((limit + 65536))
  done
  exhausted=0
  while :; do
    prlimit --as=$limit "$bin/$program" <"$work/chain" >"$work/out" 2>/dev/null
    status=$?
    if [ "$status" = 0 ] && cmp -s "$work/out" "$work/whole"; then
      break
    elif [ "$status" = 1 ] && [ "$(tail -n 1 "$work/out")" = "$message" ]; then
      exhausted=$((exhausted + 1))
    else
      fail "$program under an address-space limit of $limit bytes: status $status"
      break
    fi
    limit=$((limit + 65536))
    ((limit <= 1 << 30)) || fail "$program: never gives its answer"
  done
  [ "$exhausted" -gt 0 ] || fail "$program: no limit ran out of memory"
done

echo "$failures failures"
[ "$failures" = 0 ]
