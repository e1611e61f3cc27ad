#!/usr/bin/env bash
# The Debian package of a build: cpack makes it, dpkg-deb unpacks it into a
# temporary root, and programs run from there answer as those of the build do.
# The package holds the programs, the object modules and the README, and no
# Windows program.
#   unpacked-deb.sh BUILD-DIR EXAMPLES-DIR CXX
# Exits 77 (skipped) when dpkg-deb is missing.
set -euo pipefail
build=$1 examples=$2 cxx=$3
command -v dpkg-deb >/dev/null 2>&1 || {
  echo "dpkg-deb is not installed"
  exit 77
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$build" && cpack -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"
  exit 1
}
debs=("$tmp"/out/*.deb)
dpkg-deb -x "${debs[0]}" "$tmp/root"
usr=$tmp/root/usr

for f in bin/split-report bin/nearest-descent lib/nearest-list-obj.o lib/unique-five-obj.o \
  share/doc/tree-suite/README.md share/doc/tree-suite/examples/split-report.txt; do
  [ -e "$usr/$f" ] || {
    echo "the package has no /usr/$f"
    exit 1
  }
done
if find "$tmp/root" -name '*.exe' | grep -q .; then
  echo "the package holds a Windows program"
  exit 1
fi

# Two programs run from the unpacked root, and a program linked from an
# object module of the package.
"$cxx" "$usr/lib/unique-five-obj.o" -o "$tmp/unique-five"
for run in "$usr/bin/split-report:split-report" "$usr/bin/nearest-descent:nearest-descent" \
  "$tmp/unique-five:unique-five"; do
  program=${run%%:*} name=${run#*:}
  "$program" <"$examples/$name.txt" >"$tmp/packaged"
  "$build/bin/$name" <"$examples/$name.txt" >"$tmp/built"
  cmp "$tmp/built" "$tmp/packaged" || {
    echo "$program answers differently from the build's $name"
    exit 1
  }
  echo "$program: $(tr '\n' '|' <"$tmp/packaged")"
done
