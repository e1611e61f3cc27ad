// split-twochild and split-branching against answers worked out on a plain
// tree, on random lists with repeated keys, negative counts and early ends.
// A two-child node's pieces are found by searching the tree as a graph.
#include <cstdint>
#include <random>
#include <string>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace {

using reference::PlainTree;

// The smallest largest piece among the two-child nodes (one less than the
// count when there is none), then the nodes that reach it in post-order.
std::string splitTwochild(const random_input::CountedList& list) {
  PlainTree tree(list.keys, reference::Repeat::Right);
  std::int64_t best = list.count - 1;
  auto largest = [&](int v) {
    auto p = tree.pieces(v);
    return std::max({p[0], p[1], p[2]});
  };
  for (int v = 0; v < tree.size(); ++v)
    if (tree.twoChildren(v)) best = std::min(best, largest(v));
  std::string text = std::to_string(best) + "\n";
  for (int v : tree.postOrder(tree.root()))
    if (tree.twoChildren(v) && largest(v) == best) text += std::to_string(tree.key(v)) + " ";
  return text + "\n";
}

// The biggest child subtree of any two-child node (0 when there is none),
// then every two-child node in post-order, one per line.
std::string splitBranching(const random_input::CountedList& list) {
  PlainTree tree(list.keys, reference::Repeat::Right);
  std::int64_t best = 0;
  std::string keys;
  for (int v : tree.postOrder(tree.root())) {
    if (!tree.twoChildren(v)) continue;
    auto p = tree.pieces(v);
    best = std::max({best, p[0], p[1]});
    keys += std::to_string(tree.key(v)) + "\n";
  }
  return std::to_string(best) + "\n" + keys;
}

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int round) {
  random_input::CountedList list = random_input::countedList(rng, 40, round % 3 == 0);
  check.expect("split-twochild", list.input, splitTwochild(list));
  check.expect("split-branching", list.input, splitBranching(list));
}

void deep(random_input::Comparison& check) {
  for (random_input::Chain shape : random_input::chains) {
    random_input::CountedList list = random_input::chainList(shape, 10000);
    check.expect("split-twochild", list.input, splitTwochild(list));
    check.expect("split-branching", list.input, splitBranching(list));
  }
}

const random_input::Registered registered{{.name = "split-twochild",
                                           .seed = 12,
                                           .rounds = {.full = 400, .sample = 60},
                                           .round = oneRound,
                                           .deep = deep}};

} // namespace
