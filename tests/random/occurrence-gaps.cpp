// occurrence-gaps against a model that keeps the running minimum and the set
// of measurements seen: the answer is the smallest of 0, the minimum so far
// minus the measurement, and the measurement itself when it is a repeat.
#include <algorithm>
#include <set>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"

namespace {

std::string model(const std::vector<std::int32_t>& list) {
  if (list.size() < 2) return "\n";
  std::set<std::int32_t> seen{list[0]};
  std::int64_t smallest = list[0];
  std::string out = "0 ";
  for (std::size_t i = 1; i < list.size(); ++i) {
    const std::int64_t x = list[i];
    const bool repeat = !seen.insert(list[i]).second;
    smallest = std::min(smallest, x);
    std::int64_t answer = std::min<std::int64_t>(0, smallest - x);
    if (repeat) answer = std::min(answer, x);
    out += std::to_string(answer) + " ";
  }
  return out;
}

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  // The first number is a measurement even when it is 0, so a list always
  // has one (the numbers after an ending 0 would otherwise be read as a list).
  std::vector<std::int32_t> list = random_input::measurements(rng, 1500);
  if (list.empty()) list.push_back(5);
  if (random_input::pick(rng, 0, 3) == 0) list[0] = 0;
  check.expect("occurrence-gaps", random_input::zeroTerminated(list, rng), model(list));
}

const random_input::Registered registered{{.name = "occurrence-gaps",
                                           .seed = 8,
                                           .rounds = {.full = 300, .sample = 40},
                                           .round = oneRound}};

} // namespace
