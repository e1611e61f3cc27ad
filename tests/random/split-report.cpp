// split-report against a brute-force answer on random inputs: each node's
// pieces are the parts the tree, taken as a graph, falls into when the node is
// cut out; the part above also holds the repeated keys the tree ignored, since
// the count stands for the size of the tree.
#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int round) {
  random_input::CountedList list = random_input::countedList(rng, 44, round % 3 == 0);
  check.expect("split-report", list.input, expected::splitReport(list));
}

void deep(random_input::Comparison& check) {
  for (random_input::Chain shape : random_input::chains) {
    random_input::CountedList list = random_input::chainList(shape, 10000);
    check.expect("split-report", list.input, expected::splitReport(list));
  }
}

const random_input::Registered registered{{.name = "split-report",
                                           .seed = 10,
                                           .rounds = {.full = 800, .sample = 60},
                                           .round = oneRound,
                                           .deep = deep}};

} // namespace
