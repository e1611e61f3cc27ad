/* split-scan written plainly in C: one malloc per node,
 * recursive link-rewriting insertion that sends a repeated key right, and the
 * same per-node scan: every node's left, right and upper pieces counted afresh
 * by a recursive count that stops at the node's key, the largest folded into
 * the smallest positive value; then, in pre-order, every node whose own
 * subtree folds to that value. scanf and printf. */
#include <stdio.h>
#include <stdlib.h>

typedef struct TreeNode {
  int key;
  struct TreeNode *left, *right;
} TreeNode;

static void dodaj(TreeNode** link, int key) {
  if (*link == NULL) {
    TreeNode* n = malloc(sizeof *n);
    if (n == NULL) exit(1);
    n->key = key;
    n->left = n->right = NULL;
    *link = n;
  } else if (key < (*link)->key)
    dodaj(&(*link)->left, key);
  else
    dodaj(&(*link)->right, key);
}

static void prebrojCvorove(const TreeNode* n, int stop, int* brojac) {
  if (n == NULL || n->key == stop) return;
  ++*brojac;
  prebrojCvorove(n->left, stop, brojac);
  prebrojCvorove(n->right, stop, brojac);
}

static void _najmanjiBrojCvorova(const TreeNode* n, int* vrednost, const TreeNode* koren) {
  if (n == NULL) return;
  int levo = 0, desno = 0, gore = 0;
  prebrojCvorove(n->left, n->key, &levo);
  prebrojCvorove(n->right, n->key, &desno);
  prebrojCvorove(koren, n->key, &gore);
  int deo = levo > desno ? levo : desno;
  if (gore > deo) deo = gore;
  if (deo > 0 && (*vrednost == 0 || deo < *vrednost)) *vrednost = deo;
  _najmanjiBrojCvorova(n->left, vrednost, koren);
  _najmanjiBrojCvorova(n->right, vrednost, koren);
}

static void _cvoroZaIskljucivanje(const TreeNode* n, int vrednost, const TreeNode* koren) {
  if (n == NULL) return;
  int svoja = 0;
  _najmanjiBrojCvorova(n, &svoja, koren);
  if (svoja == vrednost) printf("%d ", n->key);
  _cvoroZaIskljucivanje(n->left, vrednost, koren);
  _cvoroZaIskljucivanje(n->right, vrednost, koren);
}

int main(void) {
  TreeNode* koren = NULL;
  int n = 0, key;
  if (scanf("%d", &n) != 1) n = 0;
  for (int i = 0; i < n && scanf("%d", &key) == 1; ++i) dodaj(&koren, key);
  int vrednost = 0;
  _najmanjiBrojCvorova(koren, &vrednost, koren);
  printf("%d\n", vrednost);
  _cvoroZaIskljucivanje(koren, vrednost, koren);
  return 0;
}
