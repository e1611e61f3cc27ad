// nearest-list and nearest-traverse against a brute-force answer on random
// lists: for each measurement, the nearest earlier one, the smaller of two
// equally near.
#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

// nearest-traverse gives the same answers, with a line end after them.
void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int round) {
  auto list = random_input::measurementList(rng, round % 2 == 0 ? 60 : 400);
  const std::string answers = expected::nearestEarlier(list.values);
  check.expect("nearest-list", list.input, answers);
  check.expect("nearest-traverse", list.input, answers + "\n");
}

const random_input::Registered registered{{.name = "nearest-list-traverse",
                                           .seed = 7,
                                           .rounds = {.full = 500, .sample = 40},
                                           .round = oneRound}};

} // namespace
