#!/usr/bin/env bash
# Makes the packages of a build into OUT-DIR, emptied first: the DEB (when
# dpkg-deb is installed) and the listed other generators.
#   make-packages.sh BUILD-DIR OUT-DIR [GENERATOR...]
set -euo pipefail
build=$1 out=$2
shift 2
generators=("$@")
command -v dpkg-deb >/dev/null 2>&1 && generators=(DEB "${generators[@]}")
rm -rf "$out"
mkdir -p "$out"
for generator in "${generators[@]}"; do
  (cd "$build" && cpack -G "$generator" -B "$out") >"$out/cpack-$generator.log" 2>&1 || {
    cat "$out/cpack-$generator.log"
    exit 1
  }
  echo "$generator: $(cd "$out" && ls ./*.deb ./*.zip 2>/dev/null | tr '\n' ' ')"
done
