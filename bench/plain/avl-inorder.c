/* avl-inorder written plainly in C: the AVL tree of avl.h whose rotations
 * work the factors out by formula, a recursive in-order listing, and the
 * recursive release of the tree at the end; scanf and printf. */
typedef struct BalanceNode {
  int key;
  struct BalanceNode *left, *right;
  int balance;
} BalanceNode;
#define AVL_FORMULA
#include "avl.h"

static void kreirajStablo(BalanceNode** koren) {
  int x;
  while (scanf("%d", &x) == 1 && x != 0) avl_insert(koren, x, EQUAL_IGNORED);
}

static void ispisiStablo(const BalanceNode* n) {
  if (n == NULL) return;
  ispisiStablo(n->left);
  printf("%d ", n->key);
  ispisiStablo(n->right);
}

static void oslobodi(BalanceNode** L) {
  if (*L == NULL) return;
  oslobodi(&(*L)->left);
  oslobodi(&(*L)->right);
  free(*L);
  *L = NULL;
}

int main(void) {
  BalanceNode* koren = NULL;
  kreirajStablo(&koren);
  ispisiStablo(koren);
  printf("\n");
  oslobodi(&koren);
  return 0;
}
