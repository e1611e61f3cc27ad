// avl-inorder against a sorted list of the distinct measurements.
#include <set>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 3000);
  std::string expected;
  for (std::int32_t x : std::set<std::int32_t>(list.values.begin(), list.values.end()))
    expected += std::to_string(x) + " ";
  check.expect("avl-inorder", list.input, expected + "\n");
}

const random_input::Registered registered{
    {.name = "avl-inorder", .seed = 1, .rounds = {.full = 250, .sample = 40}, .round = oneRound}};

} // namespace
