#!/usr/bin/env bash
# The Debian package of a build, unpacked with dpkg-deb into a temporary root:
# it holds the programs and tree-check, the object modules, a manual page for each program
# and the overview page, and the documentation, and no Windows program; programs
# run from there answer as those of the build do.
#   unpacked-deb.sh PACKAGES-DIR BUILD-DIR EXAMPLES-DIR CXX PROGRAM...
# Exits 77 (skipped) when there is no DEB (dpkg-deb is missing).
set -euo pipefail
packages=$1 build=$2 examples=$3 cxx=$4
shift 4
debs=("$packages"/*.deb)
[ -f "${debs[0]}" ] || {
  echo "no DEB was made (is dpkg-deb installed?)"
  exit 77
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "${debs[0]}" "$tmp/root"
usr=$tmp/root/usr

expected=(bin/tree-check share/man/man1/tree-check.1.gz
  lib/tree-suite/nearest-list-obj.o lib/tree-suite/unique-five-obj.o
  share/man/man7/tree-suite.7.gz share/doc/tree-suite/copyright
  share/doc/tree-suite/changelog.gz share/doc/tree-suite/README.md.gz)
for name in "$@"; do
  expected+=("bin/$name" "share/man/man1/$name.1.gz" "share/doc/tree-suite/examples/$name.txt")
done
for f in "${expected[@]}"; do
  [ -e "$usr/$f" ] || {
    echo "the package has no /usr/$f"
    exit 1
  }
done
if find "$tmp/root" -name '*.exe' -o -name '*.obj' | grep -q .; then
  echo "the package holds a Windows file"
  exit 1
fi
echo "the package holds $(find "$tmp/root" -type f | wc -l) files, among them ${#expected[@]} expected"

# Two programs run from the unpacked root, and a program linked from an
# object module of the package.
"$cxx" "$usr/lib/tree-suite/unique-five-obj.o" -o "$tmp/unique-five"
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

# tree-check from the unpacked root finds the suite's programs beside it.
"$usr/bin/tree-check" split-report --runs 5 --jobs 1 -- "$usr/bin/split-report" >"$tmp/check" || {
  cat "$tmp/check"
  echo "the packaged tree-check does not find split-report agreeing with itself"
  exit 1
}
echo "$usr/bin/tree-check: $(tail -n 1 "$tmp/check")"
