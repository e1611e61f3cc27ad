/* nearest-traverse written plainly in C, for comparison: the same AVL tree
 * with balance factors worked out by formula, and for every measurement a
 * recursive post-order visit of every node that keeps the nearest key (the
 * smaller of two equally near), scanf and printf. */
#include "plain-avl-formula.h"

static long long razmak(int a, int b) {
  long long d = (long long)a - b;
  return d < 0 ? -d : d;
}

static void najblizeMerenje(const Cvor *n, int x, const Cvor **najbolji) {
  if (n == NULL) return;
  najblizeMerenje(n->left, x, najbolji);
  najblizeMerenje(n->right, x, najbolji);
  const Cvor *b = *najbolji;
  if (b == NULL || razmak(n->key, x) < razmak(b->key, x) ||
      (razmak(n->key, x) == razmak(b->key, x) && n->key < b->key))
    *najbolji = n;
}

int main(void) {
  Cvor *koren = NULL;
  const Cvor *najbolji = NULL;
  int x;
  while (scanf("%d", &x) == 1 && x != 0) {
    najblizeMerenje(koren, x, &najbolji);
    printf("%d ", najbolji != NULL ? najbolji->key : 0);
    dodajCvor(&koren, x);
    najbolji = NULL;
  }
  printf("\n");
  return 0;
}
