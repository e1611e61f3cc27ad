// sum-compare, node-count and tree-inorder against answers worked out on a
// plain tree (or without one), on random lists with repeated keys, keys from
// the whole 32-bit range, negative counts and early ends.
#include <cstdint>
#include <random>
#include <string>

#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

// The three programs on one list.
void expectAll(random_input::Comparison& check, const random_input::CountedList& list) {
  check.expect("sum-compare", list.input, expected::sumCompare(list));
  check.expect("node-count", list.input, expected::nodeCount(list));
  check.expect("tree-inorder", list.input, expected::treeInorder(list));
}

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int round) {
  expectAll(check, random_input::countedList(rng, 40, round % 3 == 0));
}

void deep(random_input::Comparison& check) {
  for (random_input::Chain shape : random_input::chains)
    expectAll(check, random_input::chainList(shape, 10000));
}

const random_input::Registered registered{{.name = "sum-count-inorder",
                                           .seed = 13,
                                           .rounds = {.full = 300, .sample = 60},
                                           .round = oneRound,
                                           .deep = deep}};

} // namespace
