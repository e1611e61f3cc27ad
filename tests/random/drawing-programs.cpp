// The five drawing programs against a plain reference tree on random inputs:
// postorder-walk (with a brute-force split answer), prune-report, leaf-depth,
// tree-show and tree-show-short. The reference draws the tree by the textbook
// recursion and answers each question by counting directly. Each round feeds
// one input to all five programs.
#include <algorithm>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace {

using random_input::CountedList;
using reference::PlainTree;
using reference::Repeat;

std::string postorderWalk(const CountedList& list) {
  PlainTree t(list.keys, Repeat::Ignored);
  std::string text = t.drawTabs(" ");
  // Brute force: every node's three pieces, the upper one being what the
  // count leaves outside the node's subtree.
  std::int64_t best = t.root() == PlainTree::none ? 0 : list.count;
  for (int v : t.postOrder(t.root())) {
    text += t.text(v) + " ";
    best = std::min(best,
                    std::max({t.count(t.left(v)), t.count(t.right(v)), list.count - t.count(v)}));
  }
  return text + std::to_string(best) + "\n";
}

std::string pruneReport(const CountedList& list) {
  PlainTree t(list.keys, Repeat::Left);
  std::string text = t.drawSpaces() + "\n";
  if (t.root() != PlainTree::none && t.leaf(t.root())) text += "0";
  std::vector<std::int64_t> remaining(static_cast<std::size_t>(t.size()));
  std::string pruned;
  for (int v : t.postOrder(t.root())) {
    std::int64_t below = 0;
    for (int c : {t.left(v), t.right(v)})
      if (c != PlainTree::none) below += remaining[static_cast<std::size_t>(c)];
    bool prune = below >= 2;
    remaining[static_cast<std::size_t>(v)] = prune ? below : below + 1;
    if (prune) pruned += t.text(v) + " ";
  }
  std::int64_t total = t.root() == PlainTree::none ? 0 : remaining[0];
  return text + std::to_string(total) + "\n" + pruned + "\n";
}

std::string leafDepth(const CountedList& list) {
  PlainTree t(list.keys, Repeat::Right);
  // Every leaf with its depth, left before right.
  int deepest = -1;
  for (int v : t.preOrder(t.root()))
    if (t.leaf(v)) deepest = std::max(deepest, t.depth(v));
  std::string text = t.drawTabs(" \n") + std::to_string(deepest) + " \n";
  std::vector<int> order = t.preOrder(t.root());
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (t.leaf(*it) && t.depth(*it) == deepest) text += t.text(*it);
  return text;
}

// tree-show-short reads one key fewer than its count.
std::string treeShowShort(const CountedList& list) {
  std::vector<std::int32_t> keys = list.keys;
  std::int64_t reads = std::max<std::int64_t>(list.written - 1, 0);
  if (static_cast<std::int64_t>(keys.size()) > reads) keys.resize(static_cast<std::size_t>(reads));
  return PlainTree(keys, Repeat::Right).drawTabs("\n");
}

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  CountedList list = random_input::countedList(rng, 44, false);
  check.expect("postorder-walk", list.input, postorderWalk(list));
  check.expect("prune-report", list.input, pruneReport(list));
  check.expect("leaf-depth", list.input, leafDepth(list));
  check.expect("tree-show", list.input, PlainTree(list.keys, Repeat::Ignored).drawTabs(""));
  check.expect("tree-show-short", list.input, treeShowShort(list));
}

// A chain's drawing has a line per node as long as the node is deep, so the
// output grows with the square of the chain's length (five times faster in
// prune-report).
void deep(random_input::Comparison& check) {
  for (random_input::Chain shape : random_input::chains) {
    CountedList list = random_input::chainList(shape, 5000);
    check.expect("postorder-walk", list.input, postorderWalk(list));
    check.expect("leaf-depth", list.input, leafDepth(list));
    check.expect("tree-show", list.input, PlainTree(list.keys, Repeat::Ignored).drawTabs(""));
    check.expect("tree-show-short", list.input, treeShowShort(list));
    CountedList shorter = random_input::chainList(shape, 3000);
    check.expect("prune-report", shorter.input, pruneReport(shorter));
  }
}

const random_input::Registered registered{{.name = "drawing-programs",
                                           .seed = 3,
                                           .rounds = {.full = 150, .sample = 60},
                                           .round = oneRound,
                                           .deep = deep}};

} // namespace
