// avl-show, avl-show-extremes and avl-silent against the reference AVL tree
// on random lists: the drawing of the reference tree, and for
// avl-show-extremes the reference root after every measurement with the
// nearest earlier root key by brute force.
#include <cstdlib>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

int main(int argc, char** argv) {
  random_input::Comparison check(argc, argv, {.full = 300, .sample = 40});
  for (int round = 0; round < check.rounds(); ++round) {
    auto rng = check.generator(2, round);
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
  return check.finish();
}
