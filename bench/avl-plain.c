/* Comparison for avl-silent: a plain C AVL tree that stores heights and
 * updates them in O(1) per rotation, reading the same zero-terminated list
 * and printing nothing. Built by avl-silent.sh. */
#include <stdio.h>
#include <stdlib.h>

/* Builds a height-balanced search tree from the integers on standard input, stopping at a zero or
   at anything that is not a number. main passes each value from readInt to insert, which returns
   the subtree's possibly new root, so the caller must store it back in the link. */
typedef struct Node {
  int key, height;
  struct Node *left, *right;
} Node;

static int h(Node *n) { return n ? n->height : 0; }
static void fix(Node *n) {
  int l = h(n->left), r = h(n->right);
  n->height = 1 + (l > r ? l : r);
}
static Node *liftRight(Node *x) {
  Node *y = x->right;
  x->right = y->left;
  y->left = x;
  /* x now hangs below y, so its height has to be settled before y's is computed from it. */
  fix(x);
  fix(y);
  return y;
}
static Node *liftLeft(Node *x) {
  Node *y = x->left;
  x->left = y->right;
  y->right = x;
  fix(x);
  fix(y);
  return y;
}
static Node *insert(Node *n, int key) {
  if (!n) {
    n = malloc(sizeof *n);
    if (!n) exit(1);
    n->key = key;
    n->height = 1;
    n->left = n->right = NULL;
    return n;
  }
  if (key == n->key) return n;
  if (key < n->key)
    n->left = insert(n->left, key);
  else
    n->right = insert(n->right, key);
  fix(n);
  int b = h(n->right) - h(n->left);
  if (b > 1) {
    /* A child leaning inward is turned first: after 1, 3, 2, node 1 has b = 2 and 3 leans left, so
       2 is lifted above 3 and then above 1. */
    if (h(n->right->left) > h(n->right->right)) n->right = liftLeft(n->right);
    return liftRight(n);
  }
  if (b < -1) {
    if (h(n->left->right) > h(n->left->left)) n->left = liftRight(n->left);
    return liftLeft(n);
  }
  return n;
}

static int readInt(int *v) {
  int c = getchar_unlocked(), neg = 0;
  long long m = 0;
  while (c == ' ' || c == '\n' || c == '\t' || c == '\r') c = getchar_unlocked();
  if (c == '-' || c == '+') neg = c == '-', c = getchar_unlocked();
  /* End of input is negative and stops here too, as does a sign without a digit. */
  if (c < '0' || c > '9') return 0;
  for (; c >= '0' && c <= '9'; c = getchar_unlocked()) m = m * 10 + (c - '0');
  *v = (int)(neg ? -m : m);
  return 1;
}

int main(void) {
  Node *root = NULL;
  int v;
  while (readInt(&v) && v != 0) root = insert(root, v);
  return root == NULL ? 0 : 0;
}
