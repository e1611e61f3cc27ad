// avl-inorder against a sorted list of the distinct measurements.
#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 3000);
  check.expect("avl-inorder", list.input, expected::avlInorder(list.values));
}

const random_input::Registered registered{
    {.name = "avl-inorder", .seed = 1, .rounds = {.full = 250, .sample = 40}, .round = oneRound}};

} // namespace
