/* avl-show-extremes written plainly in C, for comparison: the AVL tree of the
   measurements with the root key noted after each insertion, the sideways
   drawing, then the same scan of the noted root keys for each of them (the
   first starts as the candidate; a later one takes over only when strictly
   nearer), one entry at a time, with scanf and printf. */
#include "plain-avl.h"

static void draw(Node *n, int depth) {
  if (n) draw(n->right, depth + 1);
  for (int i = 0; i < depth; ++i) putchar('\t');
  if (!n) {
    printf("~\n");
    return;
  }
  printf("%d ", n->key);
  draw(n->left, depth + 1);
}

int main(void) {
  Node *root = NULL;
  int *roots = NULL, x;
  long n = 0, room = 0;
  while (scanf("%d ", &x) == 1 && x != 0) {
    root = insert(root, x, 0);
    append(&roots, &n, &room, root->key);
  }
  draw(root, 0);
  for (long i = 0; i < n; ++i) {
    long long m = roots[i];
    int candidate = 0;
    if (i > 0) {
      candidate = roots[0];
      long long best = m - candidate;
      if (best < 0) best = -best;
      for (long j = 0; j < i; ++j) {
        long long d = m - roots[j];
        if (d < 0) d = -d;
        if (d < best) {
          best = d;
          candidate = roots[j];
        }
      }
    }
    printf("%d ", candidate);
  }
  return 0;
}
