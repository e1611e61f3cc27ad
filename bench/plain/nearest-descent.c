/* nearest-descent written plainly in C: the height-tracked AVL tree of
 * avl.h, and for each measurement, before it is inserted, one descent of the
 * tree that keeps the key met first among the nearest (0 for an empty tree);
 * scanf and printf. */
typedef struct HeightNode {
  int key;
  int height;
  struct HeightNode *left, *right;
} HeightNode;
#define AVL_HEIGHT
#include "avl.h"

static long long udaljenost(int a, int b) {
  long long d = (long long)a - b;
  return d < 0 ? -d : d;
}

static int nadji(const HeightNode* n, int x) {
  if (n == NULL) return 0;
  int kandidat = n->key;
  long long najbliza = udaljenost(n->key, x);
  while (n != NULL) {
    long long d = udaljenost(n->key, x);
    if (d < najbliza) {
      kandidat = n->key;
      najbliza = d;
    }
    if (x < n->key)
      n = n->left;
    else if (x > n->key)
      n = n->right;
    else
      return n->key;
  }
  return kandidat;
}

int main(void) {
  HeightNode* koren = NULL;
  int x;
  while (scanf("%d", &x) == 1 && x != 0) {
    printf("%d  ", nadji(koren, x));
    height_insert(&koren, x, 0);
  }
  printf("\n");
  return 0;
}
