/* avl-silent written plainly in C: the AVL tree of avl.h whose rotations
 * measure the depths of the subtrees they move, built from the measurements
 * and never printed; scanf. Built a second time with AVL_COUNT_WORK, it prints
 * the work of those measurements instead: "insertions rotations
 * measured-nodes height". */
typedef struct BalanceNode {
  int key;
  int balance;
  struct BalanceNode *left, *right;
} BalanceNode;
#define AVL_MEASURED
#include "avl.h"

int main(void) {
  BalanceNode* koren = NULL;
  long long insertions = 0;
  int x;
  while (scanf("%d", &x) == 1 && x != 0) {
    avl_insert(&koren, x, EQUAL_IGNORED);
    ++insertions;
  }
#ifdef AVL_COUNT_WORK
  long long measured = avl_measured_nodes;
  printf("%lld %lld %lld %d\n", insertions, avl_rotations, measured, depth(koren));
#else
  (void)insertions;
#endif
  return 0;
}
