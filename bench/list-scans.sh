#!/usr/bin/env bash
# The three list-scan programs (nearest-list, nearest-capped, avl-show-extremes)
# beside plain C versions of the same scans (bench/*-plain.c: one entry per
# step, scanf and printf) on 10^4 and 10^5 random measurements. Checks that
# each pair prints the same bytes, then times them in turn, ours then plain C,
# three times each, and prints the best wall time of each and their ratio.
# Figures go to bench/list-scans.md by hand.
#   bench/list-scans.sh [SIZE ...]      (default: 10000 100000)
set -euo pipefail
cd "$(dirname "$0")/.."
out=bench/out/list-scans
mkdir -p "$out"
programs="nearest-list nearest-capped avl-show-extremes"

cmake -S . -B bench/out/build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build bench/out/build -j2 --target $programs >/dev/null
for p in $programs; do gcc -O2 -o "$out/$p-plain" "bench/$p-plain.c"; done

sizes=${*:-10000 100000}
for n in $sizes; do
  [ -f "$out/random-$n.txt" ] || python3 -c "
import random, sys
r = random.Random($n)
keys = [r.randint(-2**31, 2**31 - 1) or 1 for _ in range($n)]
sys.stdout.write(' '.join(map(str, keys)) + ' 0\n')" >"$out/random-$n.txt"
done

wall() { # program input: wall seconds of one run, to the millisecond
  local TIMEFORMAT=%3R
  { time "$1" <"$2" >/dev/null; } 2>&1
}
min() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

echo "$(uname -m), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-18s %7s %9s %9s %7s\n' program n ours-s plain-s ratio
for n in $sizes; do
  input="$out/random-$n.txt"
  for p in $programs; do
    ours=bench/out/build/bin/$p plain=$out/$p-plain
    "$plain" <"$input" >"$out/expected"
    "$ours" <"$input" | cmp -s - "$out/expected" || { echo "$p prints other bytes on $input" >&2; exit 1; }
    best_ours="" best_plain=""
    for _ in 1 2 3; do
      best_ours=$(min "$best_ours" "$(wall "$ours" "$input")")
      best_plain=$(min "$best_plain" "$(wall "$plain" "$input")")
    done
    printf '%-18s %7s %9s %9s %7s\n' "$p" "$n" "$best_ours" "$best_plain" \
      "$(awk -v a="$best_ours" -v b="$best_plain" 'BEGIN { printf "%.3f", a / b }')"
  done
done
