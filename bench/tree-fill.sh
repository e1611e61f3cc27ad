#!/usr/bin/env bash
# Times tree-fill against a plain C version of the same placement on 10^6
# sorted keys and 10^6 random keys (each list ends with 0); prints the best of
# three runs (wall time, peak resident memory) for each.
set -euo pipefail
cd "$(dirname "$0")/.."
out=bench/out
mkdir -p "$out"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target tree-fill >/dev/null
gcc -O2 -o "$out/tree-fill-plain" bench/tree-fill-plain.c

python3 - "$out" <<'PY'
import random, sys
out = sys.argv[1]
rng = random.Random(42)
lists = {
    "fill-sorted-1m": list(range(1, 1000001)),
    "fill-random-1m": [rng.choice([-1, 1]) * rng.randint(1, 2**31 - 1) for _ in range(1000000)],
}
for name, keys in lists.items():
    with open(f"{out}/{name}.txt", "w") as f:
        # The first number is read in hexadecimal.
        f.write(format(keys[0], "x") + " " + " ".join(map(str, keys[1:])) + " 0\n")
PY

. bench/best-of-three.sh

printf "%-16s %-16s %8s %10s\n" input program seconds "peak KB"
for input in fill-sorted-1m fill-random-1m; do
  for prog in build/bin/tree-fill "$out/tree-fill-plain"; do
    read -r s kb < <(best "$prog" "$out/$input.txt")
    printf "%-16s %-16s %8s %10s\n" "$input" "$(basename "$prog")" "$s" "$kb"
  done
done
