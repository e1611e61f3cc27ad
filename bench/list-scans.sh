#!/usr/bin/env bash
# The three list-scan programs (nearest-list, nearest-capped, avl-show-extremes)
# beside plain C versions of the same scans (bench/*-plain.c: one entry per
# step, scanf and printf) on 10^4 and 10^5 random measurements: drawn from the
# whole 32-bit range, and for nearest-capped also from -10^6..10^6, where most
# answers lie under its cap. Checks that each pair prints the same bytes, then
# runs them in turn, ours then plain C, three times each, and prints the best
# wall time of each and their ratio. Figures go to bench/list-scans.md by hand.
#   bench/list-scans.sh [SIZE ...]      (default: 10000 100000)
#   SCAN_MAX_LEVEL=1 bench/list-scans.sh (ours held to SSE2; 0: one entry at a time)
set -euo pipefail
cd "$(dirname "$0")/.."
out=bench/out/list-scans
mkdir -p "$out"
programs="nearest-list nearest-capped avl-show-extremes"

level=${SCAN_MAX_LEVEL:-2}
build=$out/build-level-$level
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="-DTK_SCAN_MAX_LEVEL=$level" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j2 --target $programs >/dev/null
for p in $programs; do gcc -O2 -o "$out/$p-plain" "bench/$p-plain.c"; done

sizes=${*:-10000 100000}
for n in $sizes; do
  for range in wide narrow; do
    input="$out/$range-$n.txt"
    [ -f "$input" ] || python3 -c "
import random, sys
r = random.Random($n)
lo, hi = (-2**31, 2**31 - 1) if '$range' == 'wide' else (-10**6, 10**6)
keys = [r.randint(lo, hi) or 1 for _ in range($n)]
sys.stdout.write(' '.join(map(str, keys)) + ' 0\n')" >"$input"
  done
done

wall() { # program input: wall seconds of one run, to the millisecond
  local TIMEFORMAT=%3R
  { time "$1" <"$2" >/dev/null; } 2>&1
}
min() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

echo "$(uname -m), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg), scan level $level"
printf '%-18s %-7s %7s %9s %9s %7s\n' program range n ours-s plain-s ratio
compare() { # program range n
  local input=$out/$2-$3.txt ours=$build/bin/$1 plain=$out/$1-plain
  "$plain" <"$input" >"$out/expected"
  "$ours" <"$input" | cmp -s - "$out/expected" || { echo "$1 prints other bytes on $input" >&2; exit 1; }
  local best_ours="" best_plain=""
  for _ in 1 2 3; do
    best_ours=$(min "$best_ours" "$(wall "$ours" "$input")")
    best_plain=$(min "$best_plain" "$(wall "$plain" "$input")")
  done
  printf '%-18s %-7s %7s %9s %9s %7s\n' "$1" "$2" "$3" "$best_ours" "$best_plain" \
    "$(awk -v a="$best_ours" -v b="$best_plain" 'BEGIN { printf "%.3f", a / b }')"
}
for n in $sizes; do
  for p in $programs; do compare "$p" wide "$n"; done
  compare nearest-capped narrow "$n"
done
