#!/usr/bin/env bash
# Times split-report against a plain C version of the same algorithm on
# 10^5 and 10^6 random keys and on 2*10^4 sorted keys; prints the best of
# three runs (wall time, peak resident memory) for each.
set -euo pipefail
cd "$(dirname "$0")/.."
out=bench/out
mkdir -p "$out"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target split-report >/dev/null
gcc -O2 -o "$out/split-report-plain" bench/split-report-plain.c

python3 - "$out" <<'PY'
import random, sys
out = sys.argv[1]
for name, keys in [
    ("random-100k", None), ("random-1m", None), ("sorted-20k", list(range(1, 20001)))]:
    if keys is None:
        rng = random.Random(42)
        n = 100000 if name == "random-100k" else 1000000
        keys = [rng.randint(-2**31, 2**31 - 1) for _ in range(n)]
    with open(f"{out}/{name}.txt", "w") as f:
        f.write(f"{len(keys)}\n" + " ".join(map(str, keys)) + "\n")
PY

. bench/best-of-three.sh

printf "%-12s %-22s %8s %10s %12s\n" input program seconds "peak KB" "bytes/key"
for input in random-100k random-1m sorted-20k; do
  keys=$(head -1 "$out/$input.txt")
  cmp <(build/bin/split-report <"$out/$input.txt") <("$out/split-report-plain" <"$out/$input.txt")
  for prog in build/bin/split-report "$out/split-report-plain"; do
    read -r s kb < <(best "$prog" "$out/$input.txt")
    printf "%-12s %-22s %8s %10s %12.1f\n" "$input" "$(basename "$prog")" "$s" "$kb" \
      "$(echo "$kb * 1024 / $keys" | bc -l)"
  done
done
