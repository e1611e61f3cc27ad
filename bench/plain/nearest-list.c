/* nearest-list written plainly in C: each measurement goes into the AVL tree
 * of avl.h whose rotations measure depths (an equal key goes left) and onto
 * the list; once the list has ended, the answer for each entry scans the
 * entries before it (the first starts as the candidate; a later one takes
 * over when strictly nearer, or when as near and not above the measurement),
 * one entry at a time; scanf and printf. */
typedef struct BalanceNode {
  int key;
  int balance;
  struct BalanceNode *left, *right;
} BalanceNode;
#define AVL_MEASURED
#include "avl.h"

int main(void) {
  BalanceNode* root = NULL;
  int *list = NULL, x;
  size_t n = 0, room = 0;
  while (scanf("%d", &x) == 1 && x != 0) {
    avl_insert(&root, x, EQUAL_LEFT);
    list = grow(list, n, &room, sizeof *list);
    list[n++] = x;
  }
  for (size_t i = 0; i < n; ++i) {
    long long m = list[i];
    int candidate = 0;
    if (i > 0) {
      candidate = list[0];
      long long best = m - candidate;
      if (best < 0) best = -best;
      for (size_t j = 1; j < i; ++j) {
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
