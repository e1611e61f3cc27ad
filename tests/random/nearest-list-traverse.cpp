// nearest-list and nearest-traverse against a brute-force answer on random
// lists: for each measurement, the nearest earlier one, the smaller of two
// equally near.
#include <cstdlib>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"

namespace {

// The nearest earlier value of each one (of two equally near, the smaller),
// each followed by a space; 0 for the first.
std::string nearestEarlier(const std::vector<std::int32_t>& list) {
  std::string expected;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::int64_t best = -1, answer = 0;
    for (std::size_t j = 0; j < i; ++j) {
      std::int64_t d = std::llabs(std::int64_t{list[i]} - list[j]);
      if (best < 0 || d < best || (d == best && list[j] < answer)) {
        best = d;
        answer = list[j];
      }
    }
    expected += std::to_string(answer) + " ";
  }
  return expected;
}

// nearest-traverse gives the same answers, with a line end after them.
void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int round) {
  auto list = random_input::measurementList(rng, round % 2 == 0 ? 60 : 400);
  const std::string expected = nearestEarlier(list.values);
  check.expect("nearest-list", list.input, expected);
  check.expect("nearest-traverse", list.input, expected + "\n");
}

const random_input::Registered registered{{.name = "nearest-list-traverse",
                                           .seed = 7,
                                           .rounds = {.full = 500, .sample = 40},
                                           .round = oneRound}};

} // namespace
