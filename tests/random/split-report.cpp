// split-report against a brute-force answer on random inputs: each node's
// pieces are the parts the tree, taken as a graph, falls into when the node is
// cut out; the part above also holds the repeated keys the tree ignored, since
// the count stands for the size of the tree.
#include <algorithm>
#include <map>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace {

std::string expectedAnswer(const random_input::CountedList& list) {
  reference::PlainTree tree(list.keys, reference::Repeat::Ignored);
  std::map<std::int32_t, std::int64_t> pieces;
  std::int64_t best = list.count;
  for (int v : tree.inOrder(tree.root())) {
    auto [left, right, above] = tree.pieces(v);
    std::int64_t piece = std::max({left, right, above + (list.count - tree.size())});
    pieces[tree.key(v)] = piece;
    best = std::min(best, piece);
  }
  std::string text = std::to_string(best) + "\n";
  for (auto [key, piece] : pieces)
    if (piece == best) text += std::to_string(key) + " ";
  return text + "\n";
}

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int round) {
  random_input::CountedList list = random_input::countedList(rng, 44, round % 3 == 0);
  check.expect("split-report", list.input, expectedAnswer(list));
}

void deep(random_input::Comparison& check) {
  for (random_input::Chain shape : random_input::chains) {
    random_input::CountedList list = random_input::chainList(shape, 10000);
    check.expect("split-report", list.input, expectedAnswer(list));
  }
}

const random_input::Registered registered{{.name = "split-report",
                                           .seed = 10,
                                           .rounds = {.full = 800, .sample = 60},
                                           .round = oneRound,
                                           .deep = deep}};

} // namespace
