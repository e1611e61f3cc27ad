// nearest-capped against a model that finds the neighbours of each
// measurement in an ordered set of the earlier ones: the nearer of the two if
// it is less than 10000 away (the smaller on a tie), -1 otherwise.
#include <set>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"

namespace {

std::string model(const std::vector<std::int32_t>& list) {
  std::set<std::int64_t> earlier;
  std::string out;
  for (std::int32_t x : list) {
    std::int64_t answer = earlier.empty() ? 0 : -1;
    std::int64_t best = 10000;
    auto above = earlier.lower_bound(x);
    if (above != earlier.begin() && x - *std::prev(above) < best) {
      answer = *std::prev(above);
      best = x - answer;
    }
    if (above != earlier.end() && *above - x < best) answer = *above;
    out += std::to_string(answer) + " ";
    earlier.insert(x);
  }
  return out + "\n";
}

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 2000);
  check.expect("nearest-capped", list.input, model(list.values));
}

const random_input::Registered registered{{.name = "nearest-capped",
                                           .seed = 4,
                                           .rounds = {.full = 300, .sample = 40},
                                           .round = oneRound}};

} // namespace
