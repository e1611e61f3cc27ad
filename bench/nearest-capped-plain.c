/* nearest-capped written plainly in C, for comparison: every measurement goes
 * into the height-tracked AVL tree (root-returning recursive insertion, one
 * malloc per node) and into a list grown with realloc; once the list has
 * ended, each answer scans all earlier entries for the nearest one strictly
 * less than 10000 away (the smaller of two equally near, -1 when none), and
 * the answers are stored, then printed. scanf and printf. */
#include <stdio.h>
#include <stdlib.h>

typedef struct HeightNode {
  int key, height;
  struct HeightNode *left, *right;
} HeightNode;

static int visina(const HeightNode *n) { return n ? n->height : 0; }
static int max(int a, int b) { return a > b ? a : b; }
static void azuriraj(HeightNode *n) { n->height = 1 + max(visina(n->left), visina(n->right)); }
static int balans(const HeightNode *n) { return n ? visina(n->right) - visina(n->left) : 0; }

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
  if (n == NULL) {
    n = malloc(sizeof *n);
    if (n == NULL) exit(1);
    n->key = key;
    n->height = 1;
    n->left = n->right = NULL;
    return n;
  }
  if (key < n->key)
    n->left = ubaci(n->left, key);
  else if (key > n->key)
    n->right = ubaci(n->right, key);
  else
    return n;
  return uravnotezi(n);
}

static int izracunaj(const int *niz, size_t n, int x) {
  if (n == 0) return 0;
  long long najbliza = 10000;
  int kandidat = -1;
  for (size_t i = 0; i < n; ++i) {
    long long d = (long long)niz[i] - x;
    if (d < 0) d = -d;
    if (d < najbliza || (d == najbliza && d < 10000 && niz[i] < kandidat)) {
      najbliza = d;
      kandidat = niz[i];
    }
  }
  return kandidat;
}

int main(void) {
  HeightNode *koren = NULL;
  int *niz = NULL, x;
  size_t n = 0, mesta = 0;
  while (scanf("%d", &x) == 1 && x != 0) {
    koren = ubaci(koren, x);
    if (n == mesta) {
      mesta = mesta ? 2 * mesta : 64;
      niz = realloc(niz, mesta * sizeof *niz);
      if (niz == NULL) exit(1);
    }
    niz[n++] = x;
  }
  int *odgovori = malloc((n ? n : 1) * sizeof *odgovori);
  if (odgovori == NULL) exit(1);
  for (size_t j = 0; j < n; ++j) odgovori[j] = izracunaj(niz, j, niz[j]);
  for (size_t j = 0; j < n; ++j) printf("%d ", odgovori[j]);
  printf("\n");
  return 0;
}
