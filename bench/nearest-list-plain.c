/* nearest-list written plainly in C, for comparison: the same list scan for
   every measurement (the first entry starts as the candidate; a later one
   takes over when strictly nearer, or when as near and not above the
   measurement), one entry at a time, with scanf and printf. */
#include "plain-avl.h"

int main(void) {
  Node *root = NULL;
  int *list = NULL, x;
  long n = 0, room = 0;
  while (scanf("%d", &x) == 1 && x != 0) {
    root = insert(root, x, 1);
    append(&list, &n, &room, x);
  }
  for (long i = 0; i < n; ++i) {
    long long m = list[i];
    int candidate = 0;
    if (i > 0) {
      candidate = list[0];
      long long best = m - candidate;
      if (best < 0) best = -best;
      for (long j = 1; j < i; ++j) {
        long long d = m - list[j];
        if (d < 0) d = -d;
        if (d < best || (d == best && m - list[j] == best)) {
          best = d;
          candidate = list[j];
        }
      }
    }
    printf("%d ", candidate);
  }
  return 0;
}
