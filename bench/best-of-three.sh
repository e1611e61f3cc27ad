# Sourced by the benchmark scripts. best PROGRAM INPUT runs the program three
# times on the input and prints "SECONDS KB": the best wall time and the
# smallest peak resident memory of the three runs.
best() {
  local best_s="" best_kb="" s kb
  for _ in 1 2 3; do
    read -r s kb < <(/usr/bin/time -f "%e %M" "$1" <"$2" 2>&1 >/dev/null | tail -1)
    if [ -z "$best_s" ] || awk "BEGIN{exit !($s < $best_s)}"; then best_s=$s; fi
    if [ -z "$best_kb" ] || [ "$kb" -lt "$best_kb" ]; then best_kb=$kb; fi
  done
  echo "$best_s $best_kb"
}
