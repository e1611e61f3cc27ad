// avl-show, avl-show-extremes and avl-silent against the reference AVL tree
// on random lists: the drawing of the reference tree, and for
// avl-show-extremes the reference root after every measurement with the
// nearest earlier root key by brute force.
#include <cstdlib>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 60);
  reference::Avl tree;
  std::vector<std::int32_t> roots;
  for (auto x : list.values) {
    tree.insert(x);
    roots.push_back(tree.path(x).front());
  }
  const reference::PlainTree finished = tree.plain();
  std::string extremes = finished.drawTabs(" ");
  for (std::size_t i = 0; i < roots.size(); ++i) {
    std::int32_t answer = i == 0 ? 0 : roots[0];
    for (std::size_t j = 0; j < i; ++j)
      if (std::llabs(std::int64_t{roots[j]} - roots[i]) <
          std::llabs(std::int64_t{answer} - roots[i]))
        answer = roots[j];
    extremes += std::to_string(answer) + " ";
  }
  check.expect("avl-show", list.input, finished.drawTabs(""));
  check.expect("avl-show-extremes", list.input, extremes);
  check.expect("avl-silent", list.input, "");
}

const random_input::Registered registered{
    {.name = "avl-show", .seed = 2, .rounds = {.full = 300, .sample = 40}, .round = oneRound}};

} // namespace
