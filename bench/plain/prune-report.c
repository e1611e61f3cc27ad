/* prune-report written plainly in C: one malloc per node,
 * recursive root-returning insertion that sends a repeated key left, the
 * recursive space drawing (five spaces a level), and the recursive post-order
 * pruning count, once silent and once printing the pruned keys; scanf and
 * printf. */
#include <stdio.h>
#include <stdlib.h>

typedef struct TreeNode {
  int key;
  struct TreeNode *left, *right;
} TreeNode;

static TreeNode* createNode(TreeNode* n, int key) {
  if (n == NULL) {
    n = malloc(sizeof *n);
    if (n == NULL) exit(1);
    n->key = key;
    n->left = n->right = NULL;
  } else if (key > n->key)
    n->right = createNode(n->right, key);
  else
    n->left = createNode(n->left, key);
  return n;
}

static TreeNode* form(void) {
  TreeNode* root = NULL;
  int n = 0, key;
  if (scanf("%d", &n) != 1) n = 0;
  for (int i = 0; i < n && scanf("%d", &key) == 1; ++i) root = createNode(root, key);
  return root;
}

static void printTree(const TreeNode* n, int indent) {
  if (n == NULL) {
    printf("\n%*s~", indent, "");
    return;
  }
  printTree(n->right, indent + 5);
  printf("\n%*s%d ", indent, "", n->key);
  printTree(n->left, indent + 5);
}

static long long remaining(const TreeNode* n, int print) {
  if (n == NULL) return 0;
  long long l = remaining(n->left, print), r = remaining(n->right, print);
  if (l + r + 1 <= 2) return l + r + 1;
  if (print) printf("%d ", n->key);
  return l + r;
}

static long long countNode(const TreeNode* n) { return remaining(n, 0); }
static long long removeNode(const TreeNode* n) { return remaining(n, 1); }

int main(void) {
  TreeNode* root = form();
  printTree(root, 0);
  printf("\n");
  if (root != NULL && root->left == NULL && root->right == NULL) printf("0");
  printf("%lld\n", countNode(root));
  removeNode(root);
  printf("\n");
  return 0;
}
