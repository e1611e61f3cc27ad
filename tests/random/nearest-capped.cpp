// nearest-capped against a model that finds the neighbours of each
// measurement in an ordered set of the earlier ones: the nearer of the two if
// it is less than 10000 away (the smaller on a tie), -1 otherwise.
#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 2000);
  check.expect("nearest-capped", list.input, expected::nearestCapped(list.values));
}

const random_input::Registered registered{{.name = "nearest-capped",
                                           .seed = 4,
                                           .rounds = {.full = 300, .sample = 40},
                                           .round = oneRound}};

} // namespace
