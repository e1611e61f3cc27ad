#!/usr/bin/env bash
# Times split-report against a plain C version of the same algorithm on
# 10^5 and 10^6 random keys and on 2*10^4 sorted keys; prints the best of
# three runs (wall time, peak resident memory) for each.
#
#   bench/split-report.sh [--against REV]
#
# With --against, also builds split-report as it was at the git revision REV
# (in a temporary folder) and times the two side by side on 10^6 random keys
# and 2*10^4 sorted keys: nine rounds, each running both programs, in turns
# first; prints the median CPU and wall seconds of each and the median of the
# per-round ratios of this build's time to REV's.
set -euo pipefail
cd "$(dirname "$0")/.."
against=""
if [ "${1:-}" = --against ]; then against=${2:?--against needs a revision}; fi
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

[ -n "$against" ] || exit 0
old=$(mktemp -d)
trap 'rm -rf "$old"' EXIT
mkdir "$old/src"
git archive "$against" | tar -x -C "$old/src"
cmake -S "$old/src" -B "$old/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$old/build" -j2 --target split-report >/dev/null
echo
echo "side by side with split-report at $against (medians of 9 rounds; ratio: this build / $against)"
printf "%-12s %10s %10s %10s %10s %10s %10s\n" input "cpu s" "cpu $against" "cpu ratio" \
  "wall s" "wall $against" "wall ratio"
for input in random-1m sorted-20k; do
  cmp <(build/bin/split-report <"$out/$input.txt") <("$old/build/bin/split-report" <"$out/$input.txt")
  : >"$out/rounds"
  for round in 1 2 3 4 5 6 7 8 9; do
    # "CPU WALL" of one run.
    timed() { /usr/bin/time -f "%U %S %e" "$1" <"$out/$input.txt" 2>&1 >/dev/null | tail -1 |
      awk '{ print $1 + $2, $3 }'; }
    if ((round % 2)); then
      new=$(timed build/bin/split-report)
      was=$(timed "$old/build/bin/split-report")
    else
      was=$(timed "$old/build/bin/split-report")
      new=$(timed build/bin/split-report)
    fi
    echo "$new $was" >>"$out/rounds"
  done
  python3 - "$input" "$out/rounds" <<'PY'
import statistics, sys
rows = [list(map(float, line.split())) for line in open(sys.argv[2])]
med = lambda i: statistics.median(r[i] for r in rows)
ratio = lambda a, b: statistics.median(r[a] / r[b] for r in rows if r[b] > 0)
print(f"{sys.argv[1]:<12} {med(0):10.2f} {med(2):10.2f} {ratio(0, 2):10.3f} "
      f"{med(1):10.2f} {med(3):10.2f} {ratio(1, 3):10.3f}")
PY
done
