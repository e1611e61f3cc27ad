#!/usr/bin/env bash
# Starts the one wine server that every Windows program of the test run uses,
# in the wine prefix named by WINEPREFIX, and makes the prefix ready before
# any test uses it: wine's services are brought up there (making the prefix on
# the first run, which takes a while), then a first program runs in it. A
# program started while the server runs costs a fraction of a second; without
# it each start would bring up a new server and wine's services, which takes
# seconds. The server stays until the cleanup test stops it, or at most five
# minutes after its last program has ended, should the test run be cut short.
# A server left in this prefix by an earlier run is stopped first.
#   wine-server.sh WINE WINESERVER
# Nothing of the suite runs here, so a start that fails (a server of the run
# before still going away, wine's loader dying) is wine's own: it is told,
# and the whole start is tried again, three times at most.
# The server and wine's services outlive this script: they must not hold its
# output open, or the test would last as long as they do.
set -euo pipefail
wine=$1 wineserver=$2
. "$(dirname "$0")/launch.sh"
mkdir -p "$WINEPREFIX"
log=$WINEPREFIX/start.log
errors=$WINEPREFIX/start.errors

start() {
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -p300 </dev/null >"$log" 2>&1 || {
    echo "wineserver -p300: exit status $?"
    return 1
  }
  local step
  for step in "wineboot --init" "cmd /c exit 0"; do
    # shellcheck disable=SC2086 # the step is a command and its arguments
    launch /dev/null "$log.step" "$errors" "$wine" $step
    cat "$log.step" "$errors" >>"$log"
    if [ "$launch_status" != 0 ]; then
      echo "wine $step: exit status $launch_status"
      return 1
    fi
  done
}

for attempt in 1 2 3; do
  if start; then
    echo "wine prefix ready, $((attempt - 1)) restarts, $launch_retries launcher retries"
    exit 0
  fi
  echo "--- the start's log:"
  cat "$log"
  sleep 1
done
echo "wine did not start three times in a row"
exit 1
