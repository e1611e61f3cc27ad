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

best() { # program input -> "seconds KB"
  local best_s="" best_kb=""
  for _ in 1 2 3; do
    read -r s kb < <(/usr/bin/time -f "%e %M" "$1" <"$2" 2>&1 >/dev/null | tail -1)
    if [ -z "$best_s" ] || awk "BEGIN{exit !($s < $best_s)}"; then best_s=$s; fi
    if [ -z "$best_kb" ] || [ "$kb" -lt "$best_kb" ]; then best_kb=$kb; fi
  done
  echo "$best_s $best_kb"
}

printf "%-16s %-16s %8s %10s\n" input program seconds "peak KB"
for input in fill-sorted-1m fill-random-1m; do
  for prog in build/bin/tree-fill "$out/tree-fill-plain"; do
    read -r s kb < <(best "$prog" "$out/$input.txt")
    printf "%-16s %-16s %8s %10s\n" "$input" "$(basename "$prog")" "$s" "$kb"
  done
done
