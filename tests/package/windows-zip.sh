#!/usr/bin/env bash
# The Windows ZIP of a build: one folder holding every program as a Windows
# console program, NAME.exe, that loads no DLL beyond Windows' own; the
# README, with CR LF line ends, naming every program and saying that the
# output ends its lines with CR LF; and the example inputs. Nothing else.
#   windows-zip.sh PACKAGES-DIR OBJDUMP PROGRAM...
set -uo pipefail
packages=$1 objdump=$2
shift 2
zips=("$packages"/*.zip)
[ -f "${zips[0]}" ] || {
  echo "no ZIP was made"
  exit 1
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && cmake -E tar xf "${zips[0]}") || exit 1
top=$(basename "${zips[0]}" .zip)
failed=0
fail() {
  echo "FAIL: $1"
  failed=1
}

expected=(README-windows.txt)
for name in "$@"; do
  expected+=("$name.exe" "examples/$name.txt")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$tmp/$top" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the ZIP does not hold exactly the programs, the README and the examples (< expected, > found)"

readme=$tmp/$top/README-windows.txt
[ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] || fail "the README has a line end without CR"
grep -q 'CR LF' "$readme" || fail "the README does not say that lines end with CR LF"
for name in "$@"; do
  exe=$tmp/$top/$name.exe
  grep -q "^  $name\.exe"$'\r$' "$readme" || fail "the README does not list $name.exe"
  # A PE file: "MZ", the PE header at the offset stored at 0x3c, and its
  # subsystem (2 bytes at 0x5c from that header) 3, a console program.
  pe=$(od -An -tu4 -j60 -N4 "$exe" | tr -d ' ')
  [ "$(head -c 2 "$exe")" = MZ ] && [ "$(od -An -c -j"$pe" -N4 "$exe" | tr -d ' ')" = 'PE\0\0' ] &&
    [ "$(od -An -tu2 -j$((pe + 92)) -N2 "$exe" | tr -d ' ')" = 3 ] ||
    fail "$name.exe is not a Windows console program"
  dlls=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort | tr '\n' ' ')
  [ "$dlls" = "KERNEL32.dll msvcrt.dll " ] || fail "$name.exe loads $dlls"
done
echo "$(basename "${zips[0]}"): $(cd "$tmp/$top" && find . -name '*.exe' | wc -l) programs," \
  "$(find "$tmp/$top/examples" -type f | wc -l) examples, README-windows.txt"
exit $failed
