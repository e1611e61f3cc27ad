// unique-five against a brute-force answer on random lists: the first five
// distinct measurements, in the order of their first occurrence.
#include <algorithm>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"

int main(int argc, char** argv) {
  random_input::Comparison check(argc, argv, {.full = 300, .sample = 60});
  for (int round = 0; round < check.rounds(); ++round) {
    auto rng = check.generator(9, round);
    auto list = random_input::measurementList(rng, 40);
    std::vector<std::int32_t> distinct;
    for (auto v : list.values)
      if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) distinct.push_back(v);
    std::string expected = list.values.empty() ? "\n" : "";
    for (std::size_t i = 0; i < distinct.size() && i < 5; ++i)
      expected += std::to_string(distinct[i]) + " ";
    check.expect("unique-five", list.input, expected);
  }
  return check.finish();
}
