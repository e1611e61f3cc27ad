// sum-compare, node-count and tree-inorder against answers worked out on a
// plain tree (or without one), on random lists with repeated keys, keys from
// the whole 32-bit range, negative counts and early ends.
#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace {

using reference::PlainTree;

// Pre-order, every node whose left subtree sums below its right one.
std::string sumCompare(const random_input::CountedList& list) {
  PlainTree tree(list.keys, reference::Repeat::Right);
  std::string text;
  for (int v : tree.preOrder(tree.root()))
    if (tree.sum(tree.left(v)) < tree.sum(tree.right(v))) text += std::to_string(tree.key(v)) + " ";
  return text + "\n";
}

// Every key read is a node.
std::string nodeCount(const random_input::CountedList& list) {
  return "Broj cvorova je: " + std::to_string(list.keys.size()) + "Maks: 3\nKraj programa";
}

// The distinct keys, smallest first.
std::string treeInorder(const random_input::CountedList& list) {
  std::string text;
  for (std::int32_t k : std::set<std::int32_t>(list.keys.begin(), list.keys.end()))
    text += std::to_string(k) + " ";
  return text;
}

// The three programs on one list.
void expectAll(random_input::Comparison& check, const random_input::CountedList& list) {
  check.expect("sum-compare", list.input, sumCompare(list));
  check.expect("node-count", list.input, nodeCount(list));
  check.expect("tree-inorder", list.input, treeInorder(list));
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
