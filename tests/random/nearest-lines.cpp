// nearest-lines against a brute-force answer on random lists: for each
// measurement, the nearest earlier one; of two equally near, the one nearer
// the root of the reference AVL tree of the distinct earlier measurements.
#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 60);
  check.expect("nearest-lines", list.input, expected::nearestLines(list.values));
}

const random_input::Registered registered{
    {.name = "nearest-lines", .seed = 6, .rounds = {.full = 300, .sample = 40}, .round = oneRound}};

} // namespace
