// nearest-lines against a brute-force answer on random lists: for each
// measurement, the nearest earlier one; of two equally near, the one nearer
// the root of the reference AVL tree of the distinct earlier measurements.
#include <cstdlib>
#include <map>

#include "measure_lists.hpp"

namespace {

void depths(const measure::ShapeNode* n, int depth, std::map<std::int32_t, int>& out) {
  if (n == nullptr) return;
  out[n->key] = depth;
  depths(n->left.get(), depth + 1, out);
  depths(n->right.get(), depth + 1, out);
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  return randomized::forRandomLists(
      300, 60, [&](auto seed, const std::vector<std::int32_t>& list, const std::string& input) {
        reference::Avl tree;
        std::map<std::int32_t, int> depth; // of each key in the tree
        std::string expected;
        for (std::int32_t x : list) {
          std::int64_t best = -1;
          std::int32_t answer = 0;
          for (const auto& [key, keyDepth] : depth) {
            std::int64_t d = std::llabs(std::int64_t{key} - x);
            if (best < 0 || d < best || (d == best && keyDepth < depth[answer])) {
              best = d;
              answer = key;
            }
          }
          expected += std::to_string(answer) + "\n";
          tree.insert(x);
          depth.clear();
          depths(measure::referenceTree(tree).get(), 0, depth);
        }
        return randomized::check(argv[1], "nearest-lines", seed, input, expected);
      });
}
