// The five drawing programs against a plain reference tree on random inputs:
// postorder-walk (with a brute-force split answer), prune-report, leaf-depth,
// tree-show and tree-show-short. The reference draws the tree by the textbook
// recursion and answers each question by counting directly. Each round feeds
// one input to all five programs.
#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

using random_input::CountedList;

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  CountedList list = random_input::countedList(rng, 44, false);
  check.expect("postorder-walk", list.input, expected::postorderWalk(list));
  check.expect("prune-report", list.input, expected::pruneReport(list));
  check.expect("leaf-depth", list.input, expected::leafDepth(list));
  check.expect("tree-show", list.input, expected::treeShow(list));
  check.expect("tree-show-short", list.input, expected::treeShowShort(list));
}

// A chain's drawing has a line per node as long as the node is deep, so the
// output grows with the square of the chain's length (five times faster in
// prune-report).
void deep(random_input::Comparison& check) {
  for (random_input::Chain shape : random_input::chains) {
    CountedList list = random_input::chainList(shape, 5000);
    check.expect("postorder-walk", list.input, expected::postorderWalk(list));
    check.expect("leaf-depth", list.input, expected::leafDepth(list));
    check.expect("tree-show", list.input, expected::treeShow(list));
    check.expect("tree-show-short", list.input, expected::treeShowShort(list));
    CountedList shorter = random_input::chainList(shape, 3000);
    check.expect("prune-report", shorter.input, expected::pruneReport(shorter));
  }
}

const random_input::Registered registered{{.name = "drawing-programs",
                                           .seed = 3,
                                           .rounds = {.full = 150, .sample = 60},
                                           .round = oneRound,
                                           .deep = deep}};

} // namespace
