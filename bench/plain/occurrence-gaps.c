/* occurrence-gaps written plainly in C: the height-tracked AVL tree of avl.h,
 * rebalanced by the side of the new key, with an occurrence count in each
 * node; each measurement's node found by a search of the whole tree that
 * ignores its order, and its gap taken by visiting every node; the answers
 * kept in a list until the list of measurements has ended; scanf and printf. */
typedef struct HeightNode {
  int key;
  int brojPojavljivanja;
  struct HeightNode *left, *right;
  int height;
} HeightNode;
#define AVL_HEIGHT
#include "avl.h"

static HeightNode* pronadjiCvor(HeightNode* n, int x) {
  if (n == NULL || n->key == x) return n;
  HeightNode* l = pronadjiCvor(n->left, x);
  return l != NULL ? l : pronadjiCvor(n->right, x);
}

static long long minimum(long long a, long long b) { return a < b ? a : b; }

static long long razlika(const HeightNode* n, const HeightNode* cilj) {
  if (n == NULL) return 0;
  long long svoj =
      n == cilj && cilj->brojPojavljivanja > 1 ? n->key : (long long)n->key - cilj->key;
  return minimum(minimum(svoj, razlika(n->left, cilj)), razlika(n->right, cilj));
}

static HeightNode* pojava(HeightNode** koren, int x) {
  HeightNode* c = pronadjiCvor(*koren, x);
  if (c == NULL) {
    c = height_insert(koren, x, 1);
    c->brojPojavljivanja = 0;
  }
  c->brojPojavljivanja++;
  return c;
}

int main(void) {
  HeightNode* koren = NULL;
  long long* odgovori = NULL;
  size_t n = 0, room = 0;
  int x;
  if (scanf("%d", &x) == 1) {
    pojava(&koren, x);
    while (scanf("%d", &x) == 1 && x != 0) {
      HeightNode* c = pojava(&koren, x);
      odgovori = grow(odgovori, n, &room, sizeof *odgovori);
      odgovori[n++] = razlika(koren, c);
    }
  }
  if (n == 0) {
    printf("\n");
    return 0;
  }
  printf("0 ");
  for (size_t i = 0; i < n; ++i) printf("%lld ", odgovori[i]);
  return 0;
}
