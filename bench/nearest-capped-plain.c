/* nearest-capped written plainly in C, for comparison: one malloc per tree
   node, recursive root-returning insertion, a list grown with realloc, the
   answers computed by scanning the list once it has ended, scanf and printf. */
#include <stdio.h>
#include <stdlib.h>

/* Answers, for each number read, which earlier number lies nearest to it at a distance below
   10000. main adds each value to a balanced tree and to the array niz; the answers come from the
   array alone, which keeps input order and repeats, and printing starts once they are all
   computed. */
typedef struct HeightNode {
  int key;
  int height;
  struct HeightNode *left, *right;
} HeightNode;

static void fail(void) {
  printf("Greska pri alociranju memorije\n");
  exit(1);
}

static int visina(HeightNode *n) { return n ? n->height : 0; }
static int max(int a, int b) { return a > b ? a : b; }
static void azuriraj(HeightNode *n) { n->height = 1 + max(visina(n->left), visina(n->right)); }
static int balans(HeightNode *n) { return n ? visina(n->right) - visina(n->left) : 0; }

static HeightNode *noviCvor(int key) {
  HeightNode *n = malloc(sizeof *n);
  if (!n) fail();
  n->key = key;
  n->height = 1;
  n->left = n->right = NULL;
  return n;
}

static HeightNode *lRotacija(HeightNode *x) {
  HeightNode *y = x->right;
  x->right = y->left;
  y->left = x;
  azuriraj(x);
  azuriraj(y);
  return y;
}

static HeightNode *dRotacija(HeightNode *x) {
  HeightNode *y = x->left;
  x->left = y->right;
  y->right = x;
  azuriraj(x);
  azuriraj(y);
  return y;
}

/* Expects both subtrees to be balanced already and returns the root that the caller must link in.
   A right child at -1 under a node at 2 is rotated first, since a single rotation would only move
   the imbalance across. */
static HeightNode *uravnotezi(HeightNode *n) {
  azuriraj(n);
  int b = balans(n);
  if (b >= 2) {
    if (balans(n->right) < 0) n->right = dRotacija(n->right);
    return lRotacija(n);
  }
  if (b <= -2) {
    if (balans(n->left) > 0) n->left = lRotacija(n->left);
    return dRotacija(n);
  }
  return n;
}

static HeightNode *ubaci(HeightNode *n, int key) {
  if (!n) return noviCvor(key);
  if (key < n->key)
    n->left = ubaci(n->left, key);
  else if (key > n->key)
    n->right = ubaci(n->right, key);
  else
    return n;
  return uravnotezi(n);
}

/* Returns 0 when n is 0 and -1 when no entry is closer than 10000. Equal distances go to the
   smaller value: for x = 15, entries 20 and 10 both lie 5 away, and 10 replaces 20. */
static int izracunaj(const int *niz, size_t n, int x) {
  if (n == 0) return 0;
  long long najbliza = 10000;
  int kandidat = -1;
  for (size_t i = 0; i < n; ++i) {
    long long d = (long long)niz[i] - x;
    if (d < 0) d = -d;
    /* Without d < 10000, an entry exactly at the limit would tie with the starting value and win
       if it were below -1. */
    if (d < najbliza || (d == najbliza && d < 10000 && niz[i] < kandidat)) {
      najbliza = d;
      kandidat = niz[i];
    }
  }
  return kandidat;
}

int main(void) {
  HeightNode *koren = NULL;
  int *niz = NULL;
  size_t n = 0;
  int x;
  while (scanf("%d", &x) == 1 && x != 0) {
    koren = ubaci(koren, x);
    niz = realloc(niz, (n + 1) * sizeof *niz);
    if (!niz) fail();
    niz[n++] = x;
  }
  /* The extra byte keeps the request nonzero for an empty list, so NULL can only mean failure. */
  int *odgovori = malloc(n * sizeof *odgovori + 1);
  if (!odgovori) fail();
  for (size_t j = 0; j < n; ++j) odgovori[j] = izracunaj(niz, j, niz[j]);
  for (size_t j = 0; j < n; ++j) printf("%d ", odgovori[j]);
  printf("\n");
  return 0;
}
