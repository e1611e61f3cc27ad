/* avl-show-extremes written plainly in C: the AVL tree of avl.h whose
 * rotations measure depths, with the root key noted after each insertion, the
 * recursive sideways drawing (larger keys above, one tab a level, every empty
 * link drawn as "~"), then for each noted root key the same scan of those
 * noted before it (the first starts as the candidate; a later one takes over
 * only when strictly nearer), one entry at a time; scanf and printf. */
typedef struct BalanceNode {
  int key;
  struct BalanceNode *left, *right;
  int balance;
} BalanceNode;
#define AVL_MEASURED
#include "avl.h"

static void draw(const BalanceNode* n, int level) {
  if (n != NULL) draw(n->right, level + 1);
  for (int i = 0; i < level; ++i) putchar('\t');
  if (n == NULL) {
    printf("~\n");
    return;
  }
  printf("%d ", n->key);
  draw(n->left, level + 1);
}

int main(void) {
  BalanceNode* root = NULL;
  int *roots = NULL, x;
  size_t n = 0, room = 0;
  while (scanf("%d ", &x) == 1 && x != 0) {
    avl_insert(&root, x, EQUAL_IGNORED);
    roots = grow(roots, n, &room, sizeof *roots);
    roots[n++] = root->key;
  }
  draw(root, 0);
  int* answers = allocate(n * sizeof *answers + 1);
  for (size_t i = 0; i < n; ++i) {
    long long m = roots[i];
    int candidate = 0;
    if (i > 0) {
      candidate = roots[0];
      long long best = m - candidate;
      if (best < 0) best = -best;
      for (size_t j = 0; j < i; ++j) {
        long long d = m - roots[j];
        if (d < 0) d = -d;
        if (d < best) {
          best = d;
          candidate = roots[j];
        }
      }
    }
    answers[i] = candidate;
  }
  for (size_t i = 0; i < n; ++i) printf("%d ", answers[i]);
  return 0;
}
