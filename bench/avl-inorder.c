/* Plain C version of avl-inorder, for comparison: the same incremental
 * balance-factor AVL insertion, one malloc per node, scanf and printf. */
#include "plain-avl-formula.h"

static void kreirajStablo(Cvor **koren) {
  int x;
  while (scanf("%d", &x) == 1 && x != 0) dodajCvor(koren, x);
}

static void ispisiStablo(Cvor *n) {
  if (n == NULL) return;
  ispisiStablo(n->left);
  printf("%d ", n->key);
  ispisiStablo(n->right);
}

static void oslobodi(Cvor **L) {
  if (*L == NULL) return;
  oslobodi(&(*L)->left);
  oslobodi(&(*L)->right);
  free(*L);
  *L = NULL;
}

int main(void) {
  Cvor *koren = NULL;
  kreirajStablo(&koren);
  ispisiStablo(koren);
  printf("\n");
  oslobodi(&koren);
  return 0;
}
