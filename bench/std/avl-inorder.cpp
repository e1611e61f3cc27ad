// avl-inorder with the C++ standard library's ordered set in place of its own
// tree: the distinct measurements of a list that ends with 0, ascending, each
// followed by a space, then a line end; scanf and printf.
#include <cstdio>
#include <set>

int main() {
  std::set<int> keys;
  int x;
  while (std::scanf("%d", &x) == 1 && x != 0) keys.insert(x);
  for (int k : keys) std::printf("%d ", k);
  std::printf("\n");
}
