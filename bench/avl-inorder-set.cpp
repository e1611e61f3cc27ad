// std::set version of avl-inorder, for comparison: the distinct measurements
// of a zero-terminated list, ascending, read with scanf and printed with printf.
#include <cstdio>
#include <set>

int main() {
  std::set<int> keys;
  int x;
  while (std::scanf("%d", &x) == 1 && x != 0) keys.insert(x);
  for (int k : keys) std::printf("%d ", k);
  std::printf("\n");
}
