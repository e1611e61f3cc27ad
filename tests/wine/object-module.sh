#!/usr/bin/env bash
# A Windows object module, linked by the Windows cross compiler alone into
# NAME.exe, runs the cases of its program under wine.
#   object-module.sh CXX OBJECT NAME RUNNER WINE RUNNER-ARGUMENTS...
set -euo pipefail
cxx=$1 object=$2 name=$3 runner=$4 wine=$5
shift 5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cxx" -static "$object" -o "$tmp/$name.exe"
"$runner" --bin "$tmp" --only "$name" --suffix .exe --launcher "$wine" --crlf "$@"
