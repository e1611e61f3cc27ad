/* The three AVL trees of the measurement programs, written plainly in C for
 * their benchmark partners: one malloc per node, recursive insertion, every
 * step of each form as the programs take it. Also the two helpers the
 * partners share: allocation that ends the run when memory is exhausted, and
 * a list that grows by half when full.
 *
 * A partner declares its node record first, with the fields its form needs in
 * its program's order (and any others), defines the form's name, and then
 * includes this file:
 *
 *   AVL_HEIGHT    HeightNode: key, height, left, right. Every node stores the
 *                 height of its subtree; on the way back up from an insertion
 *                 each node recomputes its height and, when its sides differ
 *                 by two, rotates.
 *   AVL_MEASURED  BalanceNode: key, balance, left, right. Every node stores its
 *                 balance factor; the insertion reports to its caller whether
 *                 the subtree grew, and a rotation sets the factors of the two
 *                 nodes it moved by measuring the depths of their subtrees,
 *                 walking them.
 *   AVL_FORMULA   BalanceNode as above, and the same insertion; a rotation
 *                 works the two new factors out from the old ones instead.
 *
 * With AVL_COUNT_WORK defined as well, the measured form counts its rotations
 * and the nodes its depth measurements visit. */
#include <stdio.h>
#include <stdlib.h>

/* Ends the run as the programs do when memory is exhausted. */
static void out_of_memory(void) {
  printf("Greska pri alociranju memorije\n");
  exit(1);
}

static void* allocate(size_t size) {
  void* p = malloc(size);
  if (p == NULL) out_of_memory();
  return p;
}

/* Gives the list, with room for at least one entry more than `count` (of
 * `size` bytes each): when it is full, it grows by half. */
static inline void* grow(void* list, size_t count, size_t* room, size_t size) {
  if (count < *room) return list;
  *room = *room < 16 ? 16 : *room + *room / 2;
  list = realloc(list, *room * size);
  if (list == NULL) out_of_memory();
  return list;
}

static inline int larger(int a, int b) { return a > b ? a : b; }

#ifdef AVL_HEIGHT
static HeightNode* new_height_node(int key) {
  HeightNode* n = allocate(sizeof *n);
  n->key = key;
  n->height = 1;
  n->left = n->right = NULL;
  return n;
}

static int height_of(const HeightNode* n) { return n != NULL ? n->height : 0; }

static void height_update(HeightNode* n) {
  n->height = 1 + larger(height_of(n->left), height_of(n->right));
}

/* Right height minus left height; 0 for an empty link. */
static int height_factor(const HeightNode* n) {
  return n != NULL ? height_of(n->right) - height_of(n->left) : 0;
}

/* Lifts the right child of the node in *link into its place; the node that
 * went down gets its height first, since the lifted one's depends on it. */
static void height_rotate_left(HeightNode** link) {
  HeightNode *x = *link, *y = x->right;
  x->right = y->left;
  y->left = x;
  height_update(x);
  height_update(y);
  *link = y;
}

/* Mirror of the above: lifts the left child. */
static void height_rotate_right(HeightNode** link) {
  HeightNode *x = *link, *y = x->left;
  x->left = y->right;
  y->right = x;
  height_update(x);
  height_update(y);
  *link = y;
}

/* The rebalancing step of the node in *link, after an insertion below it:
 * its height is recomputed, and when one side is two taller, the taller child
 * is lifted, after a rotation of its own when it leans the other way. The lean
 * is the child's factor or, with by_key, the side of the child on which the
 * new key lies. */
static void height_rebalance(HeightNode** link, int key, int by_key) {
  HeightNode* n = *link;
  height_update(n);
  int factor = height_factor(n);
  if (factor >= 2) {
    int leans_left = by_key ? key < n->right->key : height_factor(n->right) < 0;
    if (leans_left) height_rotate_right(&n->right);
    height_rotate_left(link);
  } else if (factor <= -2) {
    int leans_right = by_key ? key > n->left->key : height_factor(n->left) > 0;
    if (leans_right) height_rotate_left(&n->left);
    height_rotate_right(link);
  }
}

/* Inserts the key below *link; a key already there stops the descent, and
 * nothing is made or rebalanced. Every node on the way back runs the
 * rebalancing step. Gives the node that holds the key. */
static HeightNode* height_insert(HeightNode** link, int key, int by_key) {
  HeightNode *n = *link, *holder;
  if (n == NULL) return *link = new_height_node(key);
  if (key < n->key)
    holder = height_insert(&n->left, key, by_key);
  else if (key > n->key)
    holder = height_insert(&n->right, key, by_key);
  else
    return n;
  height_rebalance(link, key, by_key);
  return holder;
}
#endif

#if defined(AVL_MEASURED) || defined(AVL_FORMULA)
enum { EQUAL_IGNORED, EQUAL_LEFT, EQUAL_RIGHT };

#ifdef AVL_COUNT_WORK
static long long avl_rotations, avl_measured_nodes;
#endif

static BalanceNode* new_balance_node(int key) {
  BalanceNode* n = allocate(sizeof *n);
  n->key = key;
  n->balance = 0;
  n->left = n->right = NULL;
  return n;
}

#ifdef AVL_MEASURED
/* Depth of a subtree, measured by walking all of it: 0 for an empty link, 1
 * for a leaf. */
static int depth(const BalanceNode* n) {
  if (n == NULL) return 0;
#ifdef AVL_COUNT_WORK
  ++avl_measured_nodes;
#endif
  return 1 + larger(depth(n->left), depth(n->right));
}
#endif

/* Sets the factors of the two nodes a rotation moved: x went down, y came up
 * in its place; `left` tells a left rotation from a right one. No other
 * node's factor changes. */
static void set_moved_factors(BalanceNode* x, BalanceNode* y, int left) {
#ifdef AVL_COUNT_WORK
  ++avl_rotations;
#endif
#ifdef AVL_MEASURED
  (void)left;
  x->balance = depth(x->right) - depth(x->left);
  y->balance = depth(y->right) - depth(y->left);
#else
  int X = x->balance, Y = y->balance;
  if (left) {
    x->balance = X - 1 - (Y > 0 ? Y : 0);
    y->balance = Y - 1 + (x->balance < 0 ? x->balance : 0);
  } else {
    x->balance = X + 1 - (Y < 0 ? Y : 0);
    y->balance = Y + 1 + (x->balance > 0 ? x->balance : 0);
  }
#endif
}

/* Lifts the right child y of the node x in *link into its place. */
static void rotate_left(BalanceNode** link) {
  BalanceNode *x = *link, *y = x->right;
  x->right = y->left;
  y->left = x;
  *link = y;
  set_moved_factors(x, y, 1);
}

/* Mirror of the above: lifts the left child. */
static void rotate_right(BalanceNode** link) {
  BalanceNode *x = *link, *y = x->left;
  x->left = y->right;
  y->right = x;
  *link = y;
  set_moved_factors(x, y, 0);
}

/* The rebalancing step of the node in *link, whose factor an insertion below
 * has just changed and left nonzero; gives the growth report. A factor of 2
 * lifts the right child, after lifting that child's left child into its place
 * when the child does not lean right; -2 is the mirror. The subtree is then as
 * deep as before the insertion: report 0. A factor of 1 or -1: report 1. */
static int rebalance(BalanceNode** link) {
  BalanceNode* x = *link;
  if (x == NULL) return 0;
  if (x->balance >= 2) {
    if (x->right->balance <= 0) rotate_right(&x->right);
    rotate_left(link);
    return 0;
  }
  if (x->balance <= -2) {
    if (x->left->balance >= 0) rotate_left(&x->left);
    rotate_right(link);
    return 0;
  }
  return 1;
}

/* Inserts the key below *link and gives the growth report: 1 when the subtree
 * in the link is now one level deeper, 0 otherwise. An equal key goes where
 * `equal` says, or is not inserted (report 0). Each node adds the report from
 * its side to its factor; one that the report changed and left nonzero runs
 * the rebalancing step, whose report it passes on. */
static int avl_insert(BalanceNode** link, int key, int equal) {
  BalanceNode* x = *link;
  if (x == NULL) {
    *link = new_balance_node(key);
    return 1;
  }
  int left = key < x->key;
  if (key == x->key) {
    if (equal == EQUAL_IGNORED) return 0;
    left = equal == EQUAL_LEFT;
  }
  int d = left ? -avl_insert(&x->left, key, equal) : avl_insert(&x->right, key, equal);
  x->balance += d;
  if (d == 0 || x->balance == 0) return 0;
  return rebalance(link);
}
#endif
