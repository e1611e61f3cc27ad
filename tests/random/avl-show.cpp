// avl-show, avl-show-extremes and avl-silent against the reference AVL tree
// on random lists: the drawing of the reference tree, and for
// avl-show-extremes the reference root after every measurement with the
// nearest earlier root key by brute force.
#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 60);
  check.expect("avl-show", list.input, expected::avlShow(list.values));
  check.expect("avl-show-extremes", list.input, expected::avlShowExtremes(list.values));
  check.expect("avl-silent", list.input, "");
}

const random_input::Registered registered{
    {.name = "avl-show", .seed = 2, .rounds = {.full = 300, .sample = 40}, .round = oneRound}};

} // namespace
