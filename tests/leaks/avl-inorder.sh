#!/usr/bin/env bash
# avl-inorder must give back every byte it takes from the heap: runs it under
# valgrind on a list with repeats whose tree fills many pool chunks, and fails
# on any block still allocated at exit, lost or still reachable.
#   avl-inorder.sh VALGRIND PROGRAM
set -euo pipefail
valgrind=$1
program=$2
awk 'BEGIN { for (i = 1; i <= 20000; i++) printf "%d %d ", i * 7919 % 30011 + 1, -(i % 9000) - 1; print 0 }' |
  "$valgrind" -q --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all \
    --error-exitcode=99 "$program" >/dev/null
