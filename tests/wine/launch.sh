# shellcheck shell=bash
# Sourced by the wine scripts. `launch INPUT OUTPUT ERRORS COMMAND...` runs
# COMMAND with standard input from INPUT, standard output to OUTPUT and
# standard error to ERRORS, and sets `launch_status` to its exit status.
# A run whose launcher failed (wine's loader dying on its own clean-up: status
# 127 with glibc's "Inconsistency detected by ld.so", as the case runner tells
# them apart) says nothing about the program: it runs again, at most four more
# times, each retry counted in `launch_retries` and told on standard output.
launch_retries=0
launch() {
  local input=$1 output=$2 errors=$3 attempt
  shift 3
  for attempt in 1 2 3 4 5; do
    launch_status=0
    "$@" <"$input" >"$output" 2>"$errors" || launch_status=$?
    if [ "$launch_status" != 127 ] || ! grep -q 'Inconsistency detected by ld.so' "$errors"; then
      return 0
    fi
    if [ "$attempt" = 5 ]; then
      echo "$*: the launcher failed 5 times in a row ($(head -n 1 "$errors" | head -c 200))"
    else
      echo "RETRY $*: the launcher failed ($(head -n 1 "$errors" | head -c 200))"
      launch_retries=$((launch_retries + 1))
    fi
  done
}
