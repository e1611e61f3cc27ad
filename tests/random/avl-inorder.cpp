// avl-inorder against a sorted list of the distinct measurements.
#include <set>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"

int main(int argc, char** argv) {
  random_input::Comparison check(argc, argv, {.full = 250, .sample = 40});
  for (int round = 0; round < check.rounds(); ++round) {
    auto rng = check.generator(1, round);
    auto list = random_input::measurementList(rng, 3000);
    std::string expected;
    for (std::int32_t x : std::set<std::int32_t>(list.values.begin(), list.values.end()))
      expected += std::to_string(x) + " ";
    check.expect("avl-inorder", list.input, expected + "\n");
  }
  return check.finish();
}
