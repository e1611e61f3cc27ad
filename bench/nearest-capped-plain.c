/* nearest-capped written plainly in C, for comparison: the same list scan
   for every measurement (the best distance starts at 10000 with the candidate
   -1; an entry takes over when strictly nearer, or when as near, less than
   10000 away and smaller), one entry at a time, with scanf and printf. */
#include "plain-avl.h"

static int izracunaj(const int *list, long n, int x) {
  if (n == 0) return 0;
  long long best = 10000;
  int candidate = -1;
  for (long j = 0; j < n; ++j) {
    long long d = (long long)x - list[j];
    if (d < 0) d = -d;
    if (d < best || (d == best && d < 10000 && list[j] < candidate)) {
      best = d;
      candidate = list[j];
    }
  }
  return candidate;
}

int main(void) {
  Node *root = NULL;
  int *list = NULL, x;
  long n = 0, room = 0;
  while (scanf("%d", &x) == 1 && x != 0) {
    root = insert(root, x, 0);
    append(&list, &n, &room, x);
  }
  int *answers = malloc((n ? n : 1) * sizeof *answers);
  if (!answers) {
    printf("Greska pri alociranju memorije\n");
    return 1;
  }
  for (long j = 0; j < n; ++j) answers[j] = izracunaj(list, j, list[j]);
  for (long j = 0; j < n; ++j) printf("%d ", answers[j]);
  printf("\n");
  return 0;
}
