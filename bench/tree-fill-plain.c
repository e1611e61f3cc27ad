/* tree-fill in plain C: scanf reads, one malloc per node, the same filling
 * order (root, its left child, its right child, then below in Braun order). */
#include <stdio.h>
#include <stdlib.h>

struct node {
  int key;
  struct node *left, *right;
};

static void fill(struct node **root, int key) {
  struct node **link = root;
  struct node *n = malloc(sizeof *n);
  if (n == NULL) exit(1);
  n->key = key;
  n->left = n->right = NULL;
  if (*root != NULL) {
    if ((*root)->left == NULL)
      link = &(*root)->left;
    else if ((*root)->right == NULL)
      link = &(*root)->right;
    else
      while (*link != NULL) {
        struct node *t = (*link)->right;
        (*link)->right = (*link)->left;
        (*link)->left = t;
        link = &(*link)->left;
      }
  }
  *link = n;
}

int main(void) {
  struct node *root = NULL;
  int x = 0;
  if (scanf("%x", &x) != 1) return 0;
  while (x != 0) {
    fill(&root, x);
    if (scanf("%d", &x) != 1) break;
  }
  return 0;
}
