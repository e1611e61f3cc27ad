/* occurrence-gaps written plainly in C, for comparison: one malloc per node,
   recursive insertion of a node already made, the node found and the gap
   taken by visiting the whole tree, answers kept in a list grown with realloc,
   scanf and printf. */
#include <stdio.h>
#include <stdlib.h>

/* Keeps one tree node per distinct number, with a count of its occurrences, and after each number
   from the second on records a gap taken over the whole tree. pojava finds or creates the node and
   counts the occurrence; razlika then reads that count, so it must run afterwards. Rotations
   relink nodes without copying them, so the pointer pojava returns stays valid. */
typedef struct HeightNode {
  int key;
  int brojPojavljivanja;
  struct HeightNode *left, *right;
  int height;
} HeightNode;

static void fail(void) {
  printf("Greska pri alociranju memorije\n");
  exit(1);
}

static int visina(HeightNode *n) { return n ? n->height : 0; }
static int maks(int a, int b) { return a > b ? a : b; }
/* Left minus right, so a positive value means the left side is taller. */
static int balanss(HeightNode *n) { return n ? visina(n->left) - visina(n->right) : 0; }

static HeightNode *noviCvor(int key) {
  HeightNode *n = malloc(sizeof *n);
  if (!n) return NULL;
  n->key = key;
  /* Starts at 0 because pojava adds the first occurrence itself. */
  n->brojPojavljivanja = 0;
  n->height = 1;
  n->left = n->right = NULL;
  return n;
}

static int poredjenje(HeightNode *a, HeightNode *b) {
  if (a->key < b->key) return 1;
  if (a->key > b->key) return -1;
  return 0;
}

static HeightNode *levaRotacija(HeightNode *x) {
  HeightNode *y = x->right;
  x->right = y->left;
  y->left = x;
  x->height = 1 + maks(visina(x->left), visina(x->right));
  y->height = 1 + maks(visina(y->left), visina(y->right));
  return y;
}

static HeightNode *desnaRotacija(HeightNode *x) {
  HeightNode *y = x->left;
  x->left = y->right;
  y->right = x;
  x->height = 1 + maks(visina(x->left), visina(x->right));
  y->height = 1 + maks(visina(y->left), visina(y->right));
  return y;
}

/* Links in a node the caller has made and returns the subtree's new root. The key must not be in
   the tree yet: an equal one would be left unlinked. */
static HeightNode *dodaj(HeightNode *n, HeightNode *novi) {
  if (!n) return novi;
  if (novi->key < n->key)
    n->left = dodaj(n->left, novi);
  else if (novi->key > n->key)
    n->right = dodaj(n->right, novi);
  n->height = 1 + maks(visina(n->left), visina(n->right));
  int b = balanss(n);
  if (b >= 2) {
    /* The side of the child that received the new key selects the rotation: -1 means its left,
       where one rotation is enough, and 1 its right, where the child is rotated first. */
    int s = poredjenje(n->left, novi);
    if (s == -1) return desnaRotacija(n);
    if (s == 1) {
      n->left = levaRotacija(n->left);
      return desnaRotacija(n);
    }
  } else if (b <= -2) {
    int s = poredjenje(n->right, novi);
    if (s == 1) return levaRotacija(n);
    if (s == -1) {
      n->right = desnaRotacija(n->right);
      return levaRotacija(n);
    }
  }
  return n;
}

/* Searches in preorder without using the key order, so an absent key costs a visit to every node. */
static HeightNode *pronadjiCvor(HeightNode *n, int x) {
  if (!n || n->key == x) return n;
  HeightNode *l = pronadjiCvor(n->left, x);
  return l ? l : pronadjiCvor(n->right, x);
}

static long long minimum(long long a, long long b) { return a < b ? a : b; }

/* Smallest difference between a key in the subtree and the target's key. Empty links give 0, so
   the result is never positive: with 3 and 8 in the tree and 8 as target, it is 3 - 8 = -5. A
   target seen more than once contributes its own key instead of 0, so -4 alone gives 0 the first
   time and -4 the second. */
static long long razlika(HeightNode *n, HeightNode *cilj) {
  if (!n) return 0;
  long long svoj = n == cilj && cilj->brojPojavljivanja > 1 ? n->key : (long long)n->key - cilj->key;
  return minimum(minimum(svoj, razlika(n->left, cilj)), razlika(n->right, cilj));
}

static HeightNode *pojava(HeightNode **koren, int x) {
  HeightNode *c = pronadjiCvor(*koren, x);
  if (!c) {
    c = noviCvor(x);
    if (!c) fail();
    *koren = dodaj(*koren, c);
  }
  c->brojPojavljivanja++;
  return c;
}

int main(void) {
  HeightNode *koren = NULL;
  long long *odgovori = NULL;
  size_t n = 0;
  int x;
  /* The first number is inserted without the zero test and records no gap; the "0 " printed before
     the list stands for it. */
  if (scanf("%d", &x) == 1) {
    pojava(&koren, x);
    while (scanf("%d", &x) == 1 && x != 0) {
      HeightNode *c = pojava(&koren, x);
      odgovori = realloc(odgovori, (n + 1) * sizeof *odgovori);
      if (!odgovori) fail();
      odgovori[n++] = razlika(koren, c);
    }
  }
  /* Also reached when just one number was read, in which case only the newline is printed. */
  if (n == 0) {
    printf("\n");
    return 0;
  }
  printf("0 ");
  for (size_t i = 0; i < n; ++i) printf("%lld ", odgovori[i]);
  return 0;
}
