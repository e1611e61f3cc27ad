#!/usr/bin/env bash
# avl-inorder beside a plain C version of the same algorithm (one malloc per
# node, scanf and printf) and a std::set version, on a million random and a
# million ascending measurements. Prints, per version and input, the best wall
# time and the best processor time (user + system) of three runs, the peak
# memory and the peak memory per distinct measurement. Figures and their discussion: bench/avl-inorder.md.
set -euo pipefail
cd "$(dirname "$0")/.."
out=bench/out
mkdir -p "$out"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target avl-inorder >/dev/null
cc -O2 -o "$out/avl-inorder-c" bench/avl-inorder.c
c++ -O2 -std=c++20 -o "$out/avl-inorder-set" bench/avl-inorder-set.cpp

n=1000000
[ -f "$out/random.txt" ] || awk -v n=$n 'BEGIN {
  srand(12345)
  for (i = 0; i < n; i++) {
    v = int(rand() * 65536) * 65536 + int(rand() * 65536) - 2147483648
    if (v == 0) v = 1
    printf "%d\n", v
  }
  print 0 }' >"$out/random.txt"
[ -f "$out/ascending.txt" ] || { seq 1 $n; echo 0; } >"$out/ascending.txt"

printf '%-10s %-16s %8s %8s %10s %14s\n' input version "wall s" "cpu s" "peak KB" "bytes/distinct"
for input in random ascending; do
  file="$out/$input.txt"
  distinct=$(head -n $n "$file" | sort -u | wc -l)
  "$out/avl-inorder-c" <"$file" >"$out/expected.txt"
  for version in build/bin/avl-inorder "$out/avl-inorder-c" "$out/avl-inorder-set"; do
    "$version" <"$file" | cmp -s - "$out/expected.txt" || { echo "$version: output differs" >&2; exit 1; }
    best=""
    bestCpu=""
    peak=""
    for run in 1 2 3; do
      read -r seconds user sys kb < <(/usr/bin/time -f "%e %U %S %M" "$version" <"$file" 2>&1 >/dev/null)
      cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
      smaller() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
      if [ -z "$best" ] || smaller "$seconds" "$best"; then best=$seconds; fi
      if [ -z "$bestCpu" ] || smaller "$cpu" "$bestCpu"; then bestCpu=$cpu; fi
      peak=$kb
    done
    perDistinct=$(awk -v kb="$peak" -v d="$distinct" 'BEGIN { printf "%.1f", kb * 1024 / d }')
    printf '%-10s %-16s %8s %8s %10s %14s\n' "$input" "$(basename "$version")" "$best" "$bestCpu" "$peak" \
      "$perDistinct"
  done
done
