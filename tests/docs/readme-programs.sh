#!/usr/bin/env bash
# README's rows about each program are made from the programs themselves: the
# summary, the example and the cost come from the program's usage text (what
# --help prints, its one description), and what it prints for an empty input
# from running it. Each generated table stands between two marker lines:
#
#   <!-- rows from --help: KIND -->      KIND: split, measure or cost
#   ...
#   <!-- end of rows from --help -->
#
# `split` and `measure` tables hold the programs of split/ and measure/, with
# their summary and example; the `cost` table every program, with what it
# prints for an empty input and its cost. Rows keep the order README gives
# them; a program missing from its table is added at the end.
#
#   readme-programs.sh BIN-DIR SOURCE-DIR            check README.md, show the difference
#   readme-programs.sh --update BIN-DIR SOURCE-DIR   rewrite the tables in README.md
set -euo pipefail
update=false
if [ "${1:-}" = --update ]; then
  update=true
  shift
fi
[ $# = 2 ] || {
  echo "usage: readme-programs.sh [--update] BIN-DIR SOURCE-DIR" >&2
  exit 2
}
bin=$1 src=$2
readme=$src/README.md
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The program's own text: what --help prints between its first two blank lines.
own_text() { "$bin/$1" --help | awk 'NF == 0 { blank++; next } blank == 1'; }

# Markdown text: characters a table cell or emphasis would take are escaped,
# and a "quoted" output is shown as code.
markdown() { sed -e 's/[|*_]/\\&/g' -e 's/"\([^"]*\)"/`\1`/g'; }

row() { # kind program
  local text summary example command result cost empty
  text=$(own_text "$2")
  case $1 in
  split | measure)
    summary=$(head -n 1 <<<"$text" | markdown)
    # "Example: COMMAND   RESULT", the result perhaps on indented lines below.
    example=$(awk '/^Example: / { on = 1; sub(/^Example: /, ""); print; next }
                   on && /^  / { print; next } { on = 0 }' <<<"$text")
    command=$(head -n 1 <<<"$example" | sed 's/   .*//')
    result=$( (head -n 1 <<<"$example" | sed -n 's/^[^ ].*   //p'; tail -n +2 <<<"$example") |
      sed 's/^ *//' | paste -sd ' ' | markdown)
    echo "| \`$2\` | $summary | \`${command//|/\\|}\` $result |"
    ;;
  cost)
    cost=$(awk '/^(Cost|Slow by design):/ { on = 1 } on' <<<"$text" | paste -sd ' ' | markdown)
    # The empty input's output in C notation, \n a line end.
    empty=$("$bin/$2" </dev/null | od -An -v -tu1 | awk '{ for (i = 1; i <= NF; i++) {
        c = $i + 0; s = s (c == 10 ? "\\n" : c == 9 ? "\\t" : c == 92 ? "\\\\" : sprintf("%c", c)) } }
        END { print s }')
    [ -n "$empty" ] && empty="\`$empty\`" || empty=nothing
    echo "| \`$2\` | $empty | $cost |"
    ;;
  esac
}

header() {
  case $1 in
  split | measure) printf '| Program | What it does | Example |\n|---|---|---|\n' ;;
  cost) printf '| Program | Empty input prints | Cost by design |\n|---|---|---|\n' ;;
  esac
}

programs() { # kind: the programs its table holds, README's order first
  local all
  case $1 in
  split | measure) all=$(ls "$src/$1"/*.cpp | sed 's|.*/||; s|\.cpp$||' | sort) ;;
  cost) all=$(ls "$src"/split/*.cpp "$src"/measure/*.cpp | sed 's|.*/||; s|\.cpp$||' | sort) ;;
  esac
  awk -v kind="$1" '$0 == "<!-- rows from --help: " kind " -->" { on = 1; next }
                    /^<!-- end of rows from --help -->/ { on = 0 }
                    on && /^\| `/ { split($0, cell, "`"); print cell[2] }' "$readme" >"$tmp/order"
  { grep -Fxf <(echo "$all") "$tmp/order" || true; grep -vFxf "$tmp/order" <(echo "$all") || true; }
}

# README with every table made afresh.
while IFS= read -r line; do
  if [[ $line =~ ^'<!-- rows from --help: '(split|measure|cost)' -->'$ ]]; then
    kind=${BASH_REMATCH[1]}
    echo "$line"
    header "$kind"
    for p in $(programs "$kind"); do row "$kind" "$p"; done
    skipping=true
    continue
  fi
  if [ "${skipping:-false}" = true ]; then
    [[ $line == '<!-- end of rows from --help -->' ]] || continue
    skipping=false
  fi
  echo "$line"
done <"$readme" >"$tmp/README.md"

if $update; then
  cp "$tmp/README.md" "$readme"
  exit 0
fi
if ! diff -u "$readme" "$tmp/README.md"; then
  echo "README.md's rows differ from the programs' usage texts (above, + is what they say);"
  echo "after changing a usage text, run: tests/docs/readme-programs.sh --update BIN-DIR ."
  exit 1
fi
echo "README.md's rows match the usage texts of $(grep -c '' < <(programs cost)) programs"
