#!/usr/bin/env bash
# Starts the one wine server that every Windows program of the test run uses,
# in the wine prefix named by WINEPREFIX, and brings up wine's services there
# (making the prefix on the first run, which takes a while). A program started
# while the server runs costs a fraction of a second; without it each start
# would bring up a new server and wine's services, which takes seconds. The
# server stays until the cleanup test stops it, or at most five minutes after
# its last program has ended, should the test run be cut short. A server left
# in this prefix by an earlier run is stopped first.
#   wine-server.sh WINE WINESERVER
# The server and wine's services outlive this script: they must not hold its
# output open, or the test would last as long as they do.
set -euo pipefail
wine=$1 wineserver=$2
mkdir -p "$WINEPREFIX"
log=$WINEPREFIX/start.log
"$wineserver" -k >/dev/null 2>&1 || true
"$wineserver" -p300 </dev/null >"$log" 2>&1 || {
  cat "$log"
  exit 1
}
"$wine" wineboot --init </dev/null >>"$log" 2>&1 || {
  cat "$log"
  exit 1
}
