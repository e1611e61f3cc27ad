#!/usr/bin/env bash
# The manual pages of a build: one for each program, NAME(1), and the overview,
# tree-suite(7). Each must render without a warning from groff (all warnings
# on, and the man macros' own checks of style), give man's index a
# "NAME - summary" entry, and hold the sections a reader looks for; a program's
# page must show its example, the overview must name every program.
#   man-pages.sh MAN-DIR PROGRAM...
set -uo pipefail
man=$1
shift
failed=0
text="" # the last page checked, as rendered
fail() {
  echo "FAIL $1: $2"
  failed=1
}
check() { # page, name, the sections it must have...
  local page=$1 name=$2
  shift 2
  [ -f "$page" ] || {
    fail "$name" "no page $page"
    return
  }
  local warnings
  text=""
  warnings=$(gzip -dc "$page" | groff -man -ww -z -rCHECKSTYLE=10 2>&1)
  [ -z "$warnings" ] || fail "$name" "groff warns: $warnings"
  lexgrog "$page" | grep -q ": \"$name - ." || fail "$name" "no index entry: $(lexgrog "$page")"
  text=$(gzip -dc "$page" | MANWIDTH=80 groff -man -Tutf8 -P-cbou 2>/dev/null)
  for section in "$@"; do
    grep -qx "$section" <<<"$text" || fail "$name" "no section $section"
  done
}

for name in "$@"; do
  check "$man/man1/$name.1.gz" "$name" NAME SYNOPSIS DESCRIPTION OPTIONS EXAMPLE "EXIT STATUS" \
    "SEE ALSO"
  sed -n '/^EXAMPLE$/,/^EXIT STATUS$/p' <<<"$text" | grep -Eq "(\| |^ *)$name( |$)" ||
    fail "$name" "the EXAMPLE section does not run $name"
done
check "$man/man7/tree-suite.7.gz" tree-suite NAME DESCRIPTION INPUT PROGRAMS "EXIT STATUS" FILES
for name in "$@"; do
  grep -q "^ *$name(1)$" <<<"$text" || fail tree-suite "$name(1) is not listed"
done
pages=$(find "$man" -name '*.gz' | wc -l)
echo "$pages pages checked"
[ "$pages" = $(($# + 1)) ] || fail pages "$pages pages for $# programs and the overview"
exit $failed
