// unique-five against a brute-force answer on random lists: the first five
// distinct measurements, in the order of their first occurrence.
#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 40);
  check.expect("unique-five", list.input, expected::uniqueFive(list.values));
}

const random_input::Registered registered{
    {.name = "unique-five", .seed = 9, .rounds = {.full = 300, .sample = 60}, .round = oneRound}};

} // namespace
