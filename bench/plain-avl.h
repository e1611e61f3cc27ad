/* A plain C AVL tree for the list-scan comparisons: heights stored in the
   nodes, one malloc per node, recursive insertion that rebalances on the way
   back. With equal_left set an equal key goes left; otherwise it is not
   inserted. Included by the *-plain.c programs of the list scans. */
#include <stdio.h>
#include <stdlib.h>

typedef struct Node {
  int key, height;
  struct Node *left, *right;
} Node;

static int height(Node *n) { return n ? n->height : 0; }
static void fix(Node *n) {
  int l = height(n->left), r = height(n->right);
  n->height = 1 + (l > r ? l : r);
}
static Node *lift_right(Node *x) {
  Node *y = x->right;
  x->right = y->left;
  y->left = x;
  fix(x);
  fix(y);
  return y;
}
static Node *lift_left(Node *x) {
  Node *y = x->left;
  x->left = y->right;
  y->right = x;
  fix(x);
  fix(y);
  return y;
}
static Node *balance(Node *n) {
  fix(n);
  int b = height(n->right) - height(n->left);
  if (b > 1) {
    if (height(n->right->left) > height(n->right->right)) n->right = lift_left(n->right);
    return lift_right(n);
  }
  if (b < -1) {
    if (height(n->left->right) > height(n->left->left)) n->left = lift_right(n->left);
    return lift_left(n);
  }
  return n;
}
static Node *insert(Node *n, int key, int equal_left) {
  if (!n) {
    n = malloc(sizeof *n);
    if (!n) {
      printf("Greska pri alociranju memorije\n");
      exit(1);
    }
    n->key = key;
    n->height = 1;
    n->left = n->right = NULL;
    return n;
  }
  if (key < n->key || (key == n->key && equal_left))
    n->left = insert(n->left, key, equal_left);
  else if (key > n->key)
    n->right = insert(n->right, key, equal_left);
  else
    return n;
  return balance(n);
}

/* Appends x to a list that grows by half when full. */
static void append(int **list, long *n, long *room, int x) {
  if (*n == *room) {
    *room = *room < 16 ? 16 : *room + *room / 2;
    *list = realloc(*list, *room * sizeof **list);
    if (!*list) {
      printf("Greska pri alociranju memorije\n");
      exit(1);
    }
  }
  (*list)[(*n)++] = x;
}
