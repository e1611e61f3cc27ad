#!/usr/bin/env bash
# Benchmark of nearest-descent on 10^6 random and 10^6 ascending measurements,
# beside the input/output floor and a plain C version. Best of 3 runs each;
# figures go to bench/nearest-descent.md by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
out=bench/out/nearest-descent
mkdir -p "$out"

cmake -S . -B bench/out/build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build bench/out/build -j2 --target nearest-descent >/dev/null
g++ -std=c++20 -O2 -I. -o "$out/floor" bench/nearest-descent-floor.cpp
gcc -O2 -o "$out/plain-c" bench/nearest-descent-plain.c
ours=bench/out/build/bin/nearest-descent

[ -f "$out/random.txt" ] || python3 -c '
import random
r = random.Random(2026)
print(" ".join(str(r.randint(1, 2**31 - 1)) for _ in range(10**6)), 0)' >"$out/random.txt"
[ -f "$out/ascending.txt" ] || python3 -c '
print(" ".join(str(k) for k in range(1, 10**6 + 1)), 0)' >"$out/ascending.txt"

best() { # program input: best wall time and peak memory of 3 runs
  local best_s="" best_kb=""
  for _ in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$out/time" "$1" <"$2" >"$out/output"
    read -r s kb <"$out/time"
    if [ -z "$best_s" ] || awk "BEGIN{exit !($s < $best_s)}"; then best_s=$s; fi
    if [ -z "$best_kb" ] || [ "$kb" -lt "$best_kb" ]; then best_kb=$kb; fi
  done
  echo "$best_s $best_kb"
}

echo "$(uname -m), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
for input in random ascending; do
  file="$out/$input.txt"
  distinct=$(tr ' ' '\n' <"$file" | grep -v '^0$' | sort -u | wc -l)
  "$out/plain-c" <"$file" >"$out/expected"
  "$ours" <"$file" | cmp -s - "$out/expected" || { echo "outputs differ on $input" >&2; exit 1; }
  read -r floor_s floor_kb < <(best "$out/floor" "$file")
  read -r c_s c_kb < <(best "$out/plain-c" "$file")
  read -r ours_s ours_kb < <(best "$ours" "$file")
  echo "$input ($distinct distinct measurements)"
  printf '  %-8s %6s s %8s KB\n' floor "$floor_s" "$floor_kb" plain-c "$c_s" "$c_kb" ours "$ours_s" \
    "$ours_kb"
  awk -v f="$floor_kb" -v o="$ours_kb" -v c="$c_kb" -v n="$distinct" 'BEGIN {
    printf "  bytes per distinct measurement above the floor: ours %.1f, plain C %.1f\n",
      (o - f) * 1024 / n, (c - f) * 1024 / n }'
done
