// sum-compare, node-count and tree-inorder against answers worked out on a
// plain tree (or without one), on random lists with repeated keys, keys from
// the whole 32-bit range, negative counts and early ends.
#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "../support/plain_tree.hpp"
#include "deep_chains.hpp"

namespace {

using reference::PlainTree;

// Pre-order, every node whose left subtree sums below its right one.
std::string sumCompare(const reference::RandomList& list) {
  PlainTree tree(list.keys, reference::Repeat::Right);
  std::string text;
  for (int v : tree.preOrder(tree.root()))
    if (tree.sum(tree.left(v)) < tree.sum(tree.right(v))) text += std::to_string(tree.key(v)) + " ";
  return text + "\n";
}

// Every key read is a node.
std::string nodeCount(const reference::RandomList& list) {
  return "Broj cvorova je: " + std::to_string(list.keys.size()) + "Maks: 3\nKraj programa";
}

// The distinct keys, smallest first.
std::string treeInorder(const reference::RandomList& list) {
  std::string text;
  for (std::int32_t k : std::set<std::int32_t>(list.keys.begin(), list.keys.end()))
    text += std::to_string(k) + " ";
  return text;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  reference::Comparison check(argv[1]);
  if (deep::wanted(argc, argv)) {
    for (deep::Shape shape : deep::shapes) {
      reference::RandomList list = deep::list(shape, 10000);
      deep::expect(check, argv[1], "sum-compare", list.input, sumCompare(list));
      deep::expect(check, argv[1], "node-count", list.input, nodeCount(list));
      deep::expect(check, argv[1], "tree-inorder", list.input, treeInorder(list));
    }
    return check.finish();
  }
  std::mt19937_64 rng(7073);
  for (int round = 0; round < 300; ++round) {
    reference::RandomList list = reference::randomList(rng, 40, round % 3 == 0);
    check.expect("sum-compare", list.input, sumCompare(list));
    check.expect("node-count", list.input, nodeCount(list));
    check.expect("tree-inorder", list.input, treeInorder(list));
  }
  return check.finish();
}
