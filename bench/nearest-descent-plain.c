/* nearest-descent written plainly in C, for comparison: one malloc per node,
   recursive insertion that rebalances on the way back, scanf and printf. */
#include <stdio.h>
#include <stdlib.h>

/* For each number read, prints the nearest key among those already inserted, then inserts it.
   Insertion works through the address of the link to each node, so a rotation replaces the
   subtree's root in place and nothing has to be returned; a repeated key leaves the tree as it
   was. */
typedef struct HeightNode {
  int key;
  int height;
  struct HeightNode *left, *right;
} HeightNode;

static int visina(HeightNode *n) { return n ? n->height : 0; }
static int max(int a, int b) { return a > b ? a : b; }
static void azurirajVisinu(HeightNode *n) {
  if (n) n->height = 1 + max(visina(n->left), visina(n->right));
}
static int balans(HeightNode *n) { return n ? visina(n->right) - visina(n->left) : 0; }

static HeightNode *kreirajCvor(int key) {
  HeightNode *n = malloc(sizeof *n);
  if (!n) {
    printf("Greska pri alociranju memorije\n");
    exit(1);
  }
  n->key = key;
  n->height = 1;
  n->left = n->right = NULL;
  return n;
}

static void rotirajLevo(HeightNode **veza) {
  HeightNode *x = *veza, *y = x->right;
  x->right = y->left;
  y->left = x;
  azurirajVisinu(x);
  azurirajVisinu(y);
  *veza = y;
}

static void rotirajDesno(HeightNode **veza) {
  HeightNode *x = *veza, *y = x->left;
  x->left = y->right;
  y->right = x;
  azurirajVisinu(x);
  azurirajVisinu(y);
  *veza = y;
}

/* Runs from the new node's parent up to the root, so the heights below are already correct when a
   node recomputes its own. */
static void balansiraj(HeightNode **veza) {
  HeightNode *n = *veza;
  if (!n) return;
  azurirajVisinu(n);
  int b = balans(n), bl = balans(n->left), bd = balans(n->right);
  if (b >= 2) {
    if (bd < 0) rotirajDesno(&n->right);
    rotirajLevo(veza);
  } else if (b <= -2) {
    if (bl > 0) rotirajLevo(&n->left);
    rotirajDesno(veza);
  }
}

static void dodajUStablo(HeightNode **veza, int key) {
  HeightNode *n = *veza;
  if (!n) {
    *veza = kreirajCvor(key);
    return;
  }
  if (key < n->key)
    dodajUStablo(&n->left, key);
  else if (key > n->key)
    dodajUStablo(&n->right, key);
  else
    return;
  balansiraj(veza);
}

static long long udaljenost(int a, int b) {
  /* Widened before subtracting, because the difference of two ints can exceed an int. */
  long long d = (long long)a - b;
  return d < 0 ? -d : d;
}

/* Follows just the search path, which suffices because the closest keys on either side of x both
   lie on it. An empty tree gives 0. A tie keeps the key met first: with 10 above 20 and x = 15,
   both are 5 away and 10 stays. */
static int nadji(HeightNode *n, int x) {
  if (!n) return 0;
  int kandidat = n->key;
  long long najbliza = udaljenost(n->key, x);
  while (n) {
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
  HeightNode *koren = NULL;
  int x;
  while (scanf("%d", &x) == 1 && x != 0) {
    /* The lookup has to precede the insertion, or x would find itself at distance 0. */
    printf("%d  ", nadji(koren, x));
    dodajUStablo(&koren, x);
  }
  printf("\n");
  return 0;
}
