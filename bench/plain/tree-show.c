/* tree-show written plainly in C: one malloc per node,
 * recursive root-returning insertion that ignores a repeated key, and the
 * recursive tab drawing (larger keys above, every empty link drawn as "~",
 * one tab a level), scanf and printf. */
#include <stdio.h>
#include <stdlib.h>

typedef struct TreeNode {
  int key;
  struct TreeNode *left, *right;
} TreeNode;

static TreeNode* napravi(int key) {
  TreeNode* n = malloc(sizeof *n);
  if (n == NULL) {
    printf("Greska pri alokaciji memorije");
    return NULL;
  }
  n->key = key;
  n->left = n->right = NULL;
  return n;
}

static TreeNode* dodaj(TreeNode* n, int key) {
  if (n == NULL) return napravi(key);
  if (key < n->key)
    n->left = dodaj(n->left, key);
  else if (key > n->key)
    n->right = dodaj(n->right, key);
  return n;
}

static void razmak(char znak, int broj) {
  for (int i = 0; i < broj; ++i) putchar(znak);
}

static void vizual(const TreeNode* n, int dubina) {
  if (n == NULL) {
    razmak('\t', dubina);
    printf("~\n");
    return;
  }
  vizual(n->right, dubina + 1);
  razmak('\t', dubina);
  printf("%d", n->key);
  vizual(n->left, dubina + 1);
}

int main(void) {
  TreeNode* koren = NULL;
  int n = 0, key;
  if (scanf("%d", &n) != 1) n = 0;
  for (int i = 0; i < n && scanf("%d", &key) == 1; ++i) koren = dodaj(koren, key);
  vizual(koren, 0);
  return 0;
}
