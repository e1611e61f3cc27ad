#!/usr/bin/env bash
# Times nearest-capped (each answer scans the whole list before it) and
# occurrence-gaps (each measurement's node is found, and its gap taken, by
# visiting the whole tree) beside plain C versions of the same quadratic
# algorithms, on random measurements in -10^6..10^6 (seed 2026). Checks that
# each pair prints the same bytes, then prints the best of three runs (wall
# time, peak resident memory) of each program. Sizes can be given as
# CAPPED_SIZES and GAPS_SIZES (default 10000 and 100000 for nearest-capped,
# 10000 and 30000 for occurrence-gaps, whose 10^5 runs take minutes each).
set -euo pipefail
cd "$(dirname "$0")/.."
out=bench/out/quadratic-measurements
mkdir -p "$out"
cmake -S . -B bench/out/build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build bench/out/build -j2 --target nearest-capped occurrence-gaps >/dev/null
gcc -O2 -o "$out/nearest-capped-plain" bench/nearest-capped-plain.c
gcc -O2 -o "$out/occurrence-gaps-plain" bench/occurrence-gaps-plain.c

. bench/best-of-three.sh

echo "$(uname -m), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-16s %8s %-22s %8s %10s\n" program size version seconds "peak KB"
run() { # program sizes
  for n in $2; do
    input="$out/random-$n.txt"
    [ -f "$input" ] || python3 -c "
import random, sys
r = random.Random(2026)
print(' '.join(str(r.choice([-1, 1]) * r.randint(1, 10**6)) for _ in range($n)), 0)" >"$input"
    "$out/$1-plain" <"$input" >"$out/expected"
    "bench/out/build/bin/$1" <"$input" | cmp -s - "$out/expected" ||
      { echo "$1: outputs differ on $n measurements" >&2; exit 1; }
    for prog in "$out/$1-plain" "bench/out/build/bin/$1"; do
      read -r s kb < <(best "$prog" "$input")
      printf "%-16s %8s %-22s %8s %10s\n" "$1" "$n" "$(basename "$prog")" "$s" "$kb"
    done
  done
}
run nearest-capped "${CAPPED_SIZES:-10000 100000}"
run occurrence-gaps "${GAPS_SIZES:-10000 30000}"
