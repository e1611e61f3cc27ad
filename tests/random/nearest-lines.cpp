// nearest-lines against a brute-force answer on random lists: for each
// measurement, the nearest earlier one; of two equally near, the one nearer
// the root of the reference AVL tree of the distinct earlier measurements.
#include <cstdlib>
#include <map>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace {

std::string model(const std::vector<std::int32_t>& list) {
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
    const reference::PlainTree plain = tree.plain();
    depth.clear();
    for (int v : plain.preOrder(plain.root())) depth[plain.key(v)] = plain.depth(v);
  }
  return expected;
}

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 60);
  check.expect("nearest-lines", list.input, model(list.values));
}

const random_input::Registered registered{
    {.name = "nearest-lines", .seed = 6, .rounds = {.full = 300, .sample = 40}, .round = oneRound}};

} // namespace
