/* nearest-traverse written plainly in C: the AVL tree of avl.h whose rotations
 * work the factors out by formula, and for each measurement, before it is
 * inserted, a recursive post-order visit of every node that keeps the nearest
 * key (the smaller of two equally near); scanf and printf. */
typedef struct BalanceNode {
  int key;
  int balance;
  struct BalanceNode *left, *right;
} BalanceNode;
#define AVL_FORMULA
#include "avl.h"

static long long razmak(int a, int b) {
  long long d = (long long)a - b;
  return d < 0 ? -d : d;
}

static void najblizeMerenje(const BalanceNode* n, int x, const BalanceNode** najbolji) {
  if (n == NULL) return;
  najblizeMerenje(n->left, x, najbolji);
  najblizeMerenje(n->right, x, najbolji);
  const BalanceNode* b = *najbolji;
  if (b == NULL || razmak(n->key, x) < razmak(b->key, x) ||
      (razmak(n->key, x) == razmak(b->key, x) && n->key < b->key))
    *najbolji = n;
}

int main(void) {
  BalanceNode* koren = NULL;
  const BalanceNode* najbolji = NULL;
  int x;
  while (scanf("%d", &x) == 1 && x != 0) {
    najblizeMerenje(koren, x, &najbolji);
    printf("%d ", najbolji != NULL ? najbolji->key : 0);
    avl_insert(&koren, x, EQUAL_IGNORED);
    najbolji = NULL;
  }
  printf("\n");
  return 0;
}
