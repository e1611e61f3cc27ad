/* nearest-capped written plainly in C: each measurement goes into the
 * height-tracked AVL tree of avl.h and onto the list; once the list has ended,
 * the answer for each entry scans the entries before it for the nearest one
 * less than 10000 away (the smaller on a tie, -1 when none); scanf and
 * printf. */
typedef struct HeightNode {
  int key;
  int height;
  struct HeightNode *left, *right;
} HeightNode;
#define AVL_HEIGHT
#include "avl.h"

static int izracunaj(const int* niz, size_t n, int x) {
  if (n == 0) return 0;
  /* An entry exactly 10000 away is not near enough: the tie rule only
   * chooses between entries that are. */
  long long najbliza = 10000;
  int kandidat = -1, nasao = 0;
  for (size_t i = 0; i < n; ++i) {
    long long d = (long long)niz[i] - x;
    if (d < 0) d = -d;
    if (d < najbliza || (nasao && d == najbliza && niz[i] < kandidat)) {
      najbliza = d;
      kandidat = niz[i];
      nasao = 1;
    }
  }
  return kandidat;
}

int main(void) {
  HeightNode* koren = NULL;
  int *niz = NULL, x;
  size_t n = 0, room = 0;
  while (scanf("%d", &x) == 1 && x != 0) {
    height_insert(&koren, x, 0);
    niz = grow(niz, n, &room, sizeof *niz);
    niz[n++] = x;
  }
  int* odgovori = allocate(n * sizeof *odgovori + 1);
  for (size_t j = 0; j < n; ++j) odgovori[j] = izracunaj(niz, j, niz[j]);
  for (size_t j = 0; j < n; ++j) printf("%d ", odgovori[j]);
  printf("\n");
  return 0;
}
