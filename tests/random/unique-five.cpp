// unique-five against a brute-force answer on random lists: the first five
// distinct measurements, in the order of their first occurrence.
#include <algorithm>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 40);
  std::vector<std::int32_t> distinct;
  for (auto v : list.values)
    if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) distinct.push_back(v);
  std::string expected = list.values.empty() ? "\n" : "";
  for (std::size_t i = 0; i < distinct.size() && i < 5; ++i)
    expected += std::to_string(distinct[i]) + " ";
  check.expect("unique-five", list.input, expected);
}

const random_input::Registered registered{
    {.name = "unique-five", .seed = 9, .rounds = {.full = 300, .sample = 60}, .round = oneRound}};

} // namespace
