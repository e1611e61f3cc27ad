/* nearest-list written plainly in C, for comparison: every measurement goes
 * into the balance-factor AVL tree whose rotations measure the depths below
 * the two nodes they move (an equal key goes left, one malloc per node) and
 * into a list grown with realloc; then, for each entry, the scan of all
 * earlier entries (the first starts as the candidate; a later one takes over
 * when strictly nearer, or when as near and not above the measurement).
 * scanf and printf. */
#include <stdio.h>
#include <stdlib.h>

typedef struct BalanceNode {
  int key, balance;
  struct BalanceNode *left, *right;
} BalanceNode;

static int dubina(const BalanceNode *n) {
  if (n == NULL) return 0;
  int l = dubina(n->left), r = dubina(n->right);
  return 1 + (l > r ? l : r);
}

static void measure(BalanceNode *n) { n->balance = dubina(n->right) - dubina(n->left); }

static void lrotacija(BalanceNode **link) {
  BalanceNode *x = *link, *y = x->right;
  x->right = y->left;
  y->left = x;
  *link = y;
  measure(x);
  measure(y);
}

static void drotacija(BalanceNode **link) {
  BalanceNode *x = *link, *y = x->left;
  x->left = y->right;
  y->right = x;
  *link = y;
  measure(x);
  measure(y);
}

static int dodaj(BalanceNode **link, int key) {
  BalanceNode *x = *link;
  if (x == NULL) {
    x = malloc(sizeof *x);
    if (x == NULL) exit(1);
    x->key = key;
    x->balance = 0;
    x->left = x->right = NULL;
    *link = x;
    return 1;
  }
  int d = key > x->key ? dodaj(&x->right, key) : -dodaj(&x->left, key);
  x->balance += d;
  if (d == 0 || x->balance == 0) return 0;
  if (x->balance >= 2) {
    if (x->right->balance <= 0) drotacija(&x->right);
    lrotacija(link);
    return 0;
  }
  if (x->balance <= -2) {
    if (x->left->balance >= 0) lrotacija(&x->left);
    drotacija(link);
    return 0;
  }
  return 1;
}

int main(void) {
  BalanceNode *koren = NULL;
  int *niz = NULL, x;
  size_t n = 0, mesta = 0;
  while (scanf("%d", &x) == 1 && x != 0) {
    dodaj(&koren, x);
    if (n == mesta) {
      mesta = mesta ? 2 * mesta : 64;
      niz = realloc(niz, mesta * sizeof *niz);
      if (niz == NULL) exit(1);
    }
    niz[n++] = x;
  }
  for (size_t i = 0; i < n; ++i) {
    long long m = niz[i];
    int kandidat = 0;
    if (i > 0) {
      kandidat = niz[0];
      long long razlika = m > kandidat ? m - kandidat : kandidat - m;
      for (size_t j = 1; j < i; ++j) {
        long long d = m > niz[j] ? m - niz[j] : niz[j] - m;
        if (d < razlika || (d == razlika && m - niz[j] == razlika)) {
          razlika = d;
          kandidat = niz[j];
        }
      }
    }
    printf("%d ", kandidat);
  }
  return 0;
}
