#!/usr/bin/env bash
# The command line of each program: --help and -h print its usage on standard
# output and exit 0, --version prints the suite's version; any other argument
# gets one line on standard error and changes nothing else, neither the output
# nor the exit status of the program's example.
#   command-line.sh [--text-arguments] BIN-DIR EXAMPLES-DIR VERSION PROGRAM...
# --text-arguments: the programs run where arguments are text, not bytes.
set -uo pipefail
text_arguments=false
if [ "$1" = --text-arguments ]; then
  text_arguments=true
  shift
fi
bin=$1 examples=$2 version=$3
shift 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=()
fail() {
  echo "FAIL $1: $2"
  [[ " ${failed[*]} " == *" $1 "* ]] || failed+=("$1")
}

# Each ignored argument as typed and as its note shows it. An argument holding
# anything a terminal could act on is shown with C's escapes, each note on one
# line, a backslash doubled only then: control characters (ASCII and C1, the
# latter as the two bytes of their UTF-8 form) and every byte that is not part
# of well-formed UTF-8. Printable text, UTF-8 too, stays as typed.
arguments=(
  data.txt data.txt
  -x -x
  $'a\nb' 'a\nb'
  $'\t\e[1m\\\x7f' '\t\x1b[1m\\\x7f'
  'C:\dir' 'C:\dir'
  'čvor.txt' 'čvor.txt'
  $'-\r' '-\r'
  $'\xc2\x9b1m' '\xc2\x9b1m'
  $'x\xc2\x85\xc2\x9f' 'x\xc2\x85\xc2\x9f'
  $'\xc2\xa0€\xf0\x9f\x8c\xb3' $'\xc2\xa0€\xf0\x9f\x8c\xb3'
)
# Bytes that are not well-formed UTF-8: a lone CSI byte, an overlong form, a
# surrogate, a code point past U+10FFFF, a cut sequence. Only a runner that
# passes arguments as bytes can give them (node's WASI takes text).
if ! $text_arguments; then
  arguments+=(
    $'\x9b31m\\' '\x9b31m\\'
    $'ž\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80' 'ž\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80'
    $'\xe2\x82.txt' '\xe2\x82.txt'
  )
fi
typed=() shown=()
for ((i = 0; i < ${#arguments[@]}; i += 2)); do
  typed+=("${arguments[i]}")
  shown+=("${arguments[i + 1]}")
done

for p in "$@"; do
  prog=$bin/$p

  "$prog" --help </dev/null >"$tmp/help" 2>"$tmp/help-err"
  status=$?
  [ "$status" = 0 ] || fail "$p" "--help exits with status $status"
  [ -s "$tmp/help-err" ] && fail "$p" "--help writes to standard error"
  [ "$(head -n 1 "$tmp/help")" = "Usage: $p < INPUT-FILE" ] || fail "$p" "--help starts with '$(head -n 1 "$tmp/help")'"
  grep -q "^Example: echo .* | $p" "$tmp/help" || fail "$p" "--help shows no example"
  grep -qE '^(Slow by design|Cost):' "$tmp/help" || fail "$p" "--help says nothing of the cost"
  "$prog" -h </dev/null >"$tmp/h"
  cmp -s "$tmp/help" "$tmp/h" || fail "$p" "-h prints something else than --help"
  # --help comes first, wherever it stands, and nothing is read.
  "$prog" data.txt --version --help <"$examples/$p.txt" >"$tmp/h" 2>"$tmp/help-err"
  cmp -s "$tmp/help" "$tmp/h" || fail "$p" "--help after other arguments prints something else"
  [ -s "$tmp/help-err" ] && fail "$p" "--help after other arguments writes to standard error"

  version_line=$("$prog" --version </dev/null)
  [ "$version_line" = "$p (tree suite) $version" ] || fail "$p" "--version prints '$version_line'"

  "$prog" <"$examples/$p.txt" >"$tmp/plain" 2>"$tmp/plain-err"
  plain_status=$?
  [ -s "$tmp/plain-err" ] && fail "$p" "writes to standard error without arguments"
  "$prog" "${typed[@]}" <"$examples/$p.txt" >"$tmp/args" 2>"$tmp/args-err"
  args_status=$?
  cmp -s "$tmp/plain" "$tmp/args" || fail "$p" "ignored arguments change the output"
  [ "$plain_status" = "$args_status" ] || fail "$p" "ignored arguments change the status"
  for note in "${shown[@]}"; do
    if [ "${note:0:1}" = - ]; then
      printf "%s: ignoring '%s': not an option of this program (see %s --help)\n" "$p" "$note" "$p"
    else
      printf "%s: ignoring '%s': this program reads standard input, e.g. %s < %s\n" \
        "$p" "$note" "$p" "$note"
    fi
  done >"$tmp/expected-err"
  cmp -s "$tmp/expected-err" "$tmp/args-err" || fail "$p" "ignored arguments are reported as '$(cat "$tmp/args-err")'"
done

echo "$(($# - ${#failed[@]})) programs passed, ${#failed[@]} failed"
[ "${#failed[@]}" = 0 ]
