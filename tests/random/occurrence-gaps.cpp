// occurrence-gaps against a model that keeps the running minimum and the set
// of measurements seen: the answer is the smallest of 0, the minimum so far
// minus the measurement, and the measurement itself when it is a repeat.
#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  // The first number is a measurement even when it is 0, so a list always
  // has one (the numbers after an ending 0 would otherwise be read as a list).
  std::vector<std::int32_t> list = random_input::measurements(rng, 1500);
  if (list.empty()) list.push_back(5);
  if (random_input::pick(rng, 0, 3) == 0) list[0] = 0;
  check.expect("occurrence-gaps", random_input::zeroTerminated(list, rng),
               expected::occurrenceGaps(list));
}

const random_input::Registered registered{{.name = "occurrence-gaps",
                                           .seed = 8,
                                           .rounds = {.full = 300, .sample = 40},
                                           .round = oneRound}};

} // namespace
