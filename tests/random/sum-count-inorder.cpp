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

} // namespace

int main(int argc, char** argv) {
  random_input::Comparison check(argc, argv, {.full = 300, .sample = 60});
  if (check.deep()) {
    for (random_input::Chain shape : random_input::chains) {
      random_input::CountedList list = random_input::chainList(shape, 10000);
      check.expect("sum-compare", list.input, sumCompare(list));
      check.expect("node-count", list.input, nodeCount(list));
      check.expect("tree-inorder", list.input, treeInorder(list));
    }
    return check.finish();
  }
  for (int round = 0; round < check.rounds(); ++round) {
    auto rng = check.generator(13, round);
    random_input::CountedList list = random_input::countedList(rng, 40, round % 3 == 0);
    check.expect("sum-compare", list.input, sumCompare(list));
    check.expect("node-count", list.input, nodeCount(list));
    check.expect("tree-inorder", list.input, treeInorder(list));
  }
  return check.finish();
}
