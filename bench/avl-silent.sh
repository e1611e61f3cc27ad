#!/usr/bin/env bash
# avl-silent on growing lists of random and of ascending measurements: wall
# time and peak memory (best of 3), time per insertion, and the work of the
# depth measurements that every rotation makes.
#   bench/avl-silent.sh            (figures go to standard output)
set -euo pipefail
cd "$(dirname "$0")/.."
out=bench/out
mkdir -p "$out"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target avl-silent >/dev/null
g++ -std=c++20 -O2 -I. -o "$out/avl-silent-count" bench/avl-silent-count.cpp
cc -O2 -o "$out/avl-plain" bench/avl-plain.c

sizes="125000 250000 500000 1000000"
for n in $sizes; do
  [ -f "$out/random-$n.txt" ] || python3 -c "
import random, sys
r = random.Random($n)
keys = [r.randint(-2**31, 2**31 - 1) or 1 for _ in range($n)]
sys.stdout.write(' '.join(map(str, keys)) + ' 0\n')" >"$out/random-$n.txt"
  [ -f "$out/ascending-$n.txt" ] || { seq 1 "$n" | tr '\n' ' '; echo 0; } >"$out/ascending-$n.txt"
done

. bench/best-of-three.sh

printf '%-10s %9s %8s %9s %10s %14s %8s  %s\n' input n seconds peak-KB ns/insert 'ns/(insert*lg n)' 'plain C' work
for kind in random ascending; do
  for n in $sizes; do
    f="$out/$kind-$n.txt"
    read -r s kb <<<"$(best build/bin/avl-silent "$f")"
    read -r cs _ <<<"$(best "$out/avl-plain" "$f")"
    work=$("$out/avl-silent-count" <"$f")
    awk -v k="$kind" -v n="$n" -v s="$s" -v kb="$kb" -v cs="$cs" -v w="$work" 'BEGIN{
      ns = s * 1e9 / n
      printf "%-10s %9d %8.2f %9d %10.0f %14.1f %7.2fs  %s\n", k, n, s, kb, ns, ns / (log(n)/log(2)), cs, w }'
  done
done
