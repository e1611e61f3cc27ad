/* split-report written plainly in C: one malloc per node, the iterative
 * insertion that ignores a repeated key, a recursive in-order walk that
 * records every node's largest piece and key in two tables, each piece from
 * subtree sizes counted afresh by recursion; scanf and printf. */
#include <stdio.h>
#include <stdlib.h>

typedef struct Node {
  int key;
  struct Node *left, *right;
} Node;

static Node* make(int key) {
  Node* n = malloc(sizeof *n);
  n->key = key;
  n->left = n->right = NULL;
  return n;
}

static void insert(Node** link, int key) {
  while (*link) {
    if (key < (*link)->key)
      link = &(*link)->left;
    else if (key > (*link)->key)
      link = &(*link)->right;
    else
      return;
  }
  *link = make(key);
}

static int count(const Node* n) { return n ? count(n->left) + count(n->right) + 1 : 0; }

static int max(int a, int b) { return a > b ? a : b; }

static void walk(const Node* n, int total, int* pieces, int* keys, int* filled, int* minimum) {
  if (!n) return;
  walk(n->left, total, pieces, keys, filled, minimum);
  int l = count(n->left), r = count(n->right);
  int p = max(max(l, r), total - 1 - l - r);
  if (p < *minimum) *minimum = p;
  pieces[*filled] = p;
  keys[*filled] = n->key;
  ++*filled;
  walk(n->right, total, pieces, keys, filled, minimum);
}

int main(void) {
  int n = 0, key = 0;
  Node* root = NULL;
  if (scanf("%d", &n) != 1) n = 0;
  int* pieces = malloc(sizeof(int) * (n > 0 ? n : 1));
  int* keys = malloc(sizeof(int) * (n > 0 ? n : 1));
  for (int i = 0; i < n; ++i) {
    if (scanf("%d", &key) != 1) break;
    insert(&root, key);
  }
  int filled = 0, minimum = n;
  walk(root, n, pieces, keys, &filled, &minimum);
  printf("%d\n", minimum);
  for (int i = 0; i < filled; ++i)
    if (pieces[i] == minimum) printf("%d ", keys[i]);
  printf("\n");
  return 0;
}
