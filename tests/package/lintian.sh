#!/usr/bin/env bash
# Debian's package checker on the DEB of a build: no error and no warning
# (the package carries no overrides). Informational notes are shown, not
# counted. Exits 77 (skipped) when lintian is not installed or no DEB was made.
#   lintian.sh PACKAGES-DIR
set -euo pipefail
debs=("$1"/*.deb)
command -v lintian >/dev/null 2>&1 || {
  echo "lintian is not installed"
  exit 77
}
[ -f "${debs[0]}" ] || {
  echo "no DEB was made (is dpkg-deb installed?)"
  exit 77
}
status=0
# lintian notes on standard error that it runs as root; that is no finding.
lintian --display-info --fail-on error,warning "${debs[0]}" 2>/dev/null >"$1/lintian.txt" || status=$?
cat "$1/lintian.txt"
echo "lintian on $(basename "${debs[0]}"): $(grep -c '^E:' "$1/lintian.txt") errors," \
  "$(grep -c '^W:' "$1/lintian.txt") warnings, $(grep -c '^I:' "$1/lintian.txt") notes"
exit $status
