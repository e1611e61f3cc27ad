/* tree-fill written plainly in C: one malloc per node, the same filling order
 * (the root, its left child, its right child, then each key down one path
 * that swaps the children of every node it passes), the first number read
 * with scanf's %x and the others with %d. */
#include <stdio.h>
#include <stdlib.h>

struct node {
  int key;
  struct node *left, *right;
};

static void fill(struct node** root, int key) {
  struct node** link = root;
  struct node* n = malloc(sizeof *n);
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
        struct node* t = (*link)->right;
        (*link)->right = (*link)->left;
        (*link)->left = t;
        link = &(*link)->left;
      }
  }
  *link = n;
}

int main(void) {
  struct node* root = NULL;
  unsigned first = 0;
  if (scanf("%x", &first) != 1) return 0;
  int x = (int)first;
  while (x != 0) {
    fill(&root, x);
    if (scanf("%d", &x) != 1) break;
  }
  return 0;
}
