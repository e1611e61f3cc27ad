// split-twochild and split-branching against answers worked out on a plain
// tree, on random lists with repeated keys, negative counts and early ends.
// A two-child node's pieces are found by searching the tree as a graph.
#include <cstdint>
#include <random>
#include <string>

#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int round) {
  random_input::CountedList list = random_input::countedList(rng, 40, round % 3 == 0);
  check.expect("split-twochild", list.input, expected::splitTwochild(list));
  check.expect("split-branching", list.input, expected::splitBranching(list));
}

void deep(random_input::Comparison& check) {
  for (random_input::Chain shape : random_input::chains) {
    random_input::CountedList list = random_input::chainList(shape, 10000);
    check.expect("split-twochild", list.input, expected::splitTwochild(list));
    check.expect("split-branching", list.input, expected::splitBranching(list));
  }
}

const random_input::Registered registered{{.name = "split-twochild",
                                           .seed = 12,
                                           .rounds = {.full = 400, .sample = 60},
                                           .round = oneRound,
                                           .deep = deep}};

} // namespace
